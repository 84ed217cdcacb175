// Fixtures of the resource module tests.
#include "tests/modules/resource_fixtures.h"

#include <memory>

namespace kvx::test {

const TZBBibleModule& ReferenceBible() {
    struct Holder {
        TempDir dir;
        std::unique_ptr<TZBBibleModule> bible;
        Holder() { bible = std::make_unique<TZBBibleModule>(WriteBible(dir, StandardBibleSource())); }
    };
    static Holder holder;
    return *holder.bible;
}

TResourceModuleSource ResourceSource(bool commentary, const TResourceEntryList& entries,
                                     const TBuildOptions& options) {
    TResourceModuleSource source;
    source.IsCommentary = commentary;
    source.ModuleName = options.Name;
    source.Abbreviation = options.Abbreviation;
    source.ModuleCode = options.Code;
    source.InfoText = options.InfoText;
    source.Seed = options.Seed;
    source.SortTitles = options.SortTitles;
    source.Entries = entries;
    return source;
}

std::string BuildBook(const TempDir& dir, const TResourceEntryList& entries, const TBuildOptions& options) {
    return WriteResourceModule(ResourceSource(false, entries, options), ReferenceBible(), dir.Path(),
                               {.Log = options.Log});
}

std::string BuildCommentary(const TempDir& dir, const TResourceEntryList& entries, TBuildOptions options) {
    if (options.Abbreviation == "BK") options.Abbreviation = "CM";
    return WriteResourceModule(ResourceSource(true, entries, options), ReferenceBible(), dir.Path(),
                               {.Log = options.Log});
}

}  // namespace kvx::test
