// What the sample's players post: texts put together so that they fit their pictures.
#pragma once

#include "server/model/posting.h"
#include "server/sample/gallery.h"
#include "server/sample/sample.h"

namespace tollundra::server {

struct Post {
    UploadDraft draft;
    std::vector<Motif> motifs;
};

// For every section and platform that both the texts and the host's content tree know.
std::vector<Post> composePosts(Sample& sample);

}  // namespace tollundra::server
