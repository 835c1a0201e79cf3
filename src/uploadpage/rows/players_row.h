// Who is playing on a game server right now.
#pragma once

#include "core/records/server_info.h"
#include "uploadpage/rows/page_row.h"

namespace tollundra::uploadpage {

class PlayersRow final : public PageRow {
public:
    explicit PlayersRow(UploadPage& page);

private:
    void render(RowView& view) override;
    void addPlayerList(RowView& view, const QRectF& area, const ServerInfo& server);
};

}  // namespace tollundra::uploadpage
