// One link of the link sheet: what it leads to, and the link itself.
#pragma once

#include "framework/lists/row_highlight.h"
#include "uploadpage/links/link_scan.h"

namespace tollundra::uploadpage {

struct Link {
    QString text;
    LinkTarget target;
    QString title;  // Empty until it has been looked up.
};

class LinkRow : public TableRow {
public:
    LinkRow(std::shared_ptr<Link> link, Callback<void(const LinkTarget&)> onChosen);

    // Unless the link has its title from an earlier opening.
    void lookUpTitle();

private:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;
    void showTitle(const QString& title);

    std::shared_ptr<Link> link_;
    Callback<void(const LinkTarget&)> onChosen_;
    RowHighlight highlight_{{.background = gray(217), .linger = 20ms}};
};

}  // namespace tollundra::uploadpage
