// The sample's pictures: each is asked for by a description, and painted once however often it is used.
#pragma once

#include <map>

#include "scenery/scenery.h"
#include "server/model/upload_pictures.h"

namespace tollundra::server {

struct Motif {
    enum class Kind { Landscape, Building, Skin, Portrait };

    auto operator<=>(const Motif&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm

    Kind kind = Kind::Landscape;
    // Tells apart pictures that are otherwise described alike.
    int variant = 0;
    scenery::Biome biome = scenery::Biome::Plains;
    scenery::Feature feature = scenery::Feature::None;
};

using Gallery = std::map<Motif, UploadPicture>;

// Paints on every core.
Gallery paintGallery(const std::vector<Motif>& motifs);

}  // namespace tollundra::server
