// Writing and reading the link schemes of a passage page.
#include "render/page_links.h"

#include <charconv>

namespace kvx {

namespace {

struct TScheme {
    TPageLinkKind Kind;
    std::string_view Name;
};

constexpr TScheme kSchemes[] = {
    {TPageLinkKind::Verse, "lp"},          {TPageLinkKind::ListPage, "pn"},
    {TPageLinkKind::Commentary, "lc"},     {TPageLinkKind::BookReferences, "ld"},
    {TPageLinkKind::EditCommentary, "ec"}, {TPageLinkKind::HebrewStrongs, "h"},
    {TPageLinkKind::GreekStrongs, "g"},
};

std::string_view SchemeName(TPageLinkKind kind) {
    for (const TScheme& scheme : kSchemes)
        if (scheme.Kind == kind) return scheme.Name;
    return {};
}

// The whole text as an int: digits after an optional "-", nothing else.
std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

bool PageLinkHasTarget(TPageLinkKind kind) {
    return kind == TPageLinkKind::Commentary || kind == TPageLinkKind::BookReferences ||
           kind == TPageLinkKind::EditCommentary;
}

std::string FormatPageLink(const TPageLink& link) {
    std::string href(SchemeName(link.Kind));
    href += ':';
    href += std::to_string(link.Number);
    if (PageLinkHasTarget(link.Kind)) href += ',' + std::to_string(link.Target);
    return href;
}

std::optional<TPageLink> ParsePageLink(std::string_view href) {
    const size_t colon = href.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view name = href.substr(0, colon);
    std::string_view data = href.substr(colon + 1);
    TPageLink link;
    bool known = false;
    for (const TScheme& scheme : kSchemes)
        if (scheme.Name == name) {
            link.Kind = scheme.Kind;
            known = true;
        }
    if (!known) return std::nullopt;
    if (PageLinkHasTarget(link.Kind)) {
        const size_t comma = data.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        const std::optional<int> target = ReadInt(data.substr(comma + 1));
        if (!target) return std::nullopt;
        link.Target = *target;
        data = data.substr(0, comma);
    }
    const std::optional<int> number = ReadInt(data);
    if (!number) return std::nullopt;
    link.Number = *number;
    return link;
}

}  // namespace kvx
