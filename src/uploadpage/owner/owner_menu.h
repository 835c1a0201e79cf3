// What players can do with an upload of their own: sticky, edit or delete it.
#pragma once

namespace tollundra::uploadpage {

class UploadPage;

void showOwnerMenu(UploadPage& page);

}  // namespace tollundra::uploadpage
