/*
 * Holds the settings and steps that several upload lists share: how slideshow lists page, how an
 * upload is opened, and which state keys belong to an owner's list.
 */
#include "uploads/lists/upload_list.h"

#include "framework/screen/single_upload.h"

namespace tollundra::uploads {

Paging slideshowPaging(const QString& loadingText, const QString& emptyText) {
    return {.reach = [] { return 600.0; },
            .oncePerLimit = true,
            .loading = {loadingText},
            .empty = {emptyText},
            .returnShift = 1};
}

void openUpload(UploadList& list, const UploadPtr& upload, const std::optional<QString>& script) {
    // Compared by pointer, so `upload` must be the list's own object and not a copy of its record.
    const Which which = upload == list.page().upotd ? Which(Upotd()) : Which(list.indexOf(upload));
    list.goDeeper(screens::kSeed,
                  {.listPos = 0, .page = screens::kSeed, .pop = kCommentsPerPage, .start = 0, .which = which}, script);
}

// A key that a profile sets but that is missing here would stay behind after the back button.
std::vector<Key> ownerListKeys() {
    using enum Key;
    return {Category, ExtraSortOptions, FetchNick, FetchUdid, IsSearchActive, ListPos, MenuPos,
            Page,     PageLabel,        Platform,  Pop,       SearchString,   Section, Sort,
            Start,    Version,          WorldType};
}

}  // namespace tollundra::uploads
