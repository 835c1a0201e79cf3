// The three ways to take a skin into the game.
#pragma once

#include "framework/widgets/button.h"
#include "uploadpage/rows/page_row.h"

namespace tollundra::uploadpage {

class SkinsRow final : public PageRow {
public:
    explicit SkinsRow(UploadPage& page);

private:
    enum class Use { PocketEdition, Pc, Save };

    void render(RowView& view) override;
    void addButton(Group& line, Use use, const QString& images, double width);
    // Tells the user why not, unless the slide in view is a skin.
    bool checkSkinInView() const;
    void take(Use use);
};

}  // namespace tollundra::uploadpage
