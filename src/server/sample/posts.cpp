/*
 * Composes drafts and picture motifs for the sample's posts without storing any of them. Each
 * builder reads its own texts and turns a running number into a motif; for seeds and buildings the
 * words are then looked up from that motif, so text and picture agree. Versions, texts and extra
 * views come from the dice shared through the sample, so adding, dropping or moving one roll
 * changes everything rolled later. composePosts runs the builders in a fixed order and then drops
 * what the host's settings cannot place.
 */
#include "server/sample/posts.h"

#include "protocol/json.h"

namespace tollundra::server {
namespace {

using scenery::Biome;
using scenery::Feature;
using Posts = std::vector<Post>;

// A list shows 30 uploads a page.
constexpr int kSeedsPerPlatform = 64;
constexpr int kServersPerPlatform = 36;
constexpr int kBuildingPosts = 42;
constexpr int kPortraitPosts = 12;

// Features from House on count as buildings and those before it as landscape features, so the
// order of the enum matters here.
constexpr int kFirstBuilding = static_cast<int>(Feature::House);
constexpr int kBuildingKinds = scenery::kFeatureCount - kFirstBuilding;

Biome nthBiome(int n) { return static_cast<Biome>(n % scenery::kBiomeCount); }

// The nth of a cycle of views in which neighbours differ.
Motif nthLandscape(int n) {
    // The quotient moves the feature on by one more with each round of biomes. Were there as many
    // biomes as landscape features, n alone would tie each biome to a single feature.
    const auto feature = static_cast<Feature>((n + n / scenery::kBiomeCount) % kFirstBuilding);
    // Biome and feature together repeat after kBiomeCount * kFirstBuilding views. Just then the
    // variant changes between 0 and 1, so a motif returns only after twice as many.
    return {Motif::Kind::Landscape, n / (scenery::kBiomeCount * kFirstBuilding) % 2, nthBiome(n), feature};
}

Motif nthBuilding(int n) {
    // Number 42 gives the same motif as number 0, so servers beyond the 42nd reuse earlier
    // buildings.
    n %= kBuildingPosts;
    return {Motif::Kind::Building, 0, nthBiome(n), static_cast<Feature>(kFirstBuilding + n % kBuildingKinds)};
}

// `first`, and then up to `most` more views of its biome.
std::vector<Motif> withSurroundings(Sample& sample, const Motif& first, int most) {
    std::vector motifs{first};
    // May come out as 0, which leaves `first` alone.
    for (int step = sample.between(0, most); step > 0; --step) {
        // The remainder always lands on a landscape feature, even when `first` shows a building.
        // The steps differ, so the added views differ from each other while `most` stays below
        // kFirstBuilding.
        const auto feature = static_cast<Feature>((static_cast<int>(first.feature) + step) % kFirstBuilding);
        motifs.push_back({Motif::Kind::Landscape, 0, first.biome, feature});
    }
    return motifs;
}

QString pickText(Sample& sample, const QJsonValue& texts) { return sample.pick(json::texts(texts)); }

// A section missing from the host's settings yields no platforms, so the caller's loop adds
// nothing.
std::vector<Platform> platformsOf(const Sample& sample, const QString& sectionName) {
    const std::vector<Section>& sections = sample.context.content.settings().sections;
    const auto section = std::ranges::find(sections, sectionName, &Section::name);
    return section == sections.end() ? std::vector<Platform>() : section->platforms;
}

// Most players are on the newest version.
QString pickVersion(Sample& sample, const Platform& platform) {
    // The second pick can also hit the newest: with five versions it comes up in 40 + 60 / 5 = 52
    // of 100 cases. The list must hold at least one version, newest first.
    return sample.chance(40) ? platform.versions.first() : sample.pick(platform.versions);
}

QString describeSeed(Sample& sample, const QJsonValue& texts, const Motif& view) {
    // The lists of biomes and features in the texts are indexed by enum value and must keep the
    // order of the enums.
    const QString biome = texts["biomes"][static_cast<int>(view.biome)].toString();
    const QString feature = texts["features"][static_cast<int>(view.feature)].toString();
    // Rolled in a statement of its own, because C++ leaves the order of evaluating call arguments
    // open and the closing is rolled in the call below.
    const QString tip = pickText(sample, texts["tips"]);
    return QString("%1 %2\n\n%3 %4").arg(biome, feature, tip, pickText(sample, texts["closings"]));
}

void addSeeds(Sample& sample, Posts& posts) {
    const QJsonValue texts = sample.read("seeds");
    QStringList words = json::texts(texts["words"]);
    // Runs on across platforms, so the second platform starts at view 64 instead of repeating the
    // first one's views.
    int serial = 0;
    for (const Platform& platform : platformsOf(sample, "Seeds")) {
        for (int i = 0; i < kSeedsPerPlatform; ++i, ++serial) {
            const Motif view = nthLandscape(serial);
            // Every third seed, 22 of a platform's 64, is a word. Words are taken off the list and
            // so used once; when they run out, numbers take their place.
            const bool isWord = i % 3 == 0 && !words.isEmpty();
            // The cast to a signed type makes about half of the numbers negative. The braces
            // evaluate left to right, which fixes the order of the rolls.
            UploadDraft draft{{"Seeds", platform.name, pickVersion(sample, platform)},
                              isWord ? words.takeLast() : QString::number(static_cast<qint32>(sample.dice())),
                              describeSeed(sample, texts, view)};
            if (!platform.worldTypes.empty()) {
                draft.worldType =
                    (sample.chance(60) ? platform.worldTypes.front() : sample.pick(platform.worldTypes)).name;
            }
            posts.push_back({draft, withSurroundings(sample, view, 3)});
        }
    }
}

void addServers(Sample& sample, Posts& posts) {
    const QJsonValue texts = sample.read("servers");
    const QStringList names = json::texts(texts["names"]);
    const QJsonArray modes = texts["modes"].toArray();
    int serial = 0;
    for (const Platform& platform : platformsOf(sample, "Servers")) {
        for (int i = 0; i < kServersPerPlatform; ++i, ++serial) {
            const QString& name = names[serial % names.size()];
            // Each pass through the names shifts the mode by three more. With 10 names and 7
            // modes, server 0 gets mode 0 and server 10, of the same name, gets (10 + 3) % 7 = 6.
            // Neither list may be empty.
            const QJsonValue mode = modes[(serial + serial / names.size() * 3) % modes.size()];
            // The .example domain is reserved, so the titles never name a real host.
            const UploadDraft draft{
                .place = {"Servers", platform.name, pickVersion(sample, platform)},
                .title = QString("%1.%2.example").arg(mode["host"].toString(), name.toLower()),
                .description = QString("%1: %2\n\n%3").arg(name, mode["text"].toString(), texts["rules"].toString()),
                .port = platform.name == "PC" ? 25565 : 19132};
            posts.push_back({draft, withSurroundings(sample, nthBuilding(serial), 2)});
        }
    }
}

void addSkins(Sample& sample, Posts& posts) {
    const QJsonValue texts = sample.read("skins");
    const QJsonObject roles = texts["roles"].toObject();
    int serial = 0;
    for (const QString& platform : roles.keys()) {
        for (const QString& role : json::texts(roles[platform])) {
            for (const QString& name : json::texts(texts["names"])) {
                // Every name is paired with every role, and each pair has its own serial: 3 roles
                // and 4 names make skins 0 to 11.
                posts.push_back({{{kSkinsSection, platform, ""}, name + ' ' + role, pickText(sample, texts["texts"])},
                                 {{Motif::Kind::Skin, serial++}}});
            }
        }
    }
}

void addCreations(Sample& sample, Posts& posts) {
    const QJsonValue texts = sample.read("creations");
    const auto add = [&](const char* platform, const QString& title, const QString& text, const Motif& motif) {
        posts.push_back({{{"Creations", platform, ""}, title, text}, withSurroundings(sample, motif, 1)});
    };
    for (int i = 0; i < kBuildingPosts; ++i) {
        const Motif motif = nthBuilding(i);
        const QString place = texts["places"][static_cast<int>(motif.biome)].toString();
        // The list of buildings in the texts starts at House, hence the subtraction; the feature
        // list used for seeds starts at 0.
        const QString kind = texts["buildings"][static_cast<int>(motif.feature) - kFirstBuilding].toString();
        add("Buildings", place + ' ' + kind, pickText(sample, texts["texts"]), motif);
    }
    int serial = 0;
    for (const QString& machine : json::texts(texts["machines"])) {
        Motif motif = nthBuilding(serial++);
        // nthBuilding gives variant 0, so this keeps the machines' motifs apart from those of the
        // posts under "Buildings".
        motif.variant = 1;
        add("Redstone", machine, texts["machineText"].toString(), motif);
    }
    for (int i = 0; i < kPortraitPosts; ++i) {
        add("Pixel art", QString("Giant face no. %1").arg(i + 1), texts["portraitText"].toString(),
            {Motif::Kind::Portrait, i, nthBiome(i)});
    }
}

void addThreads(Sample& sample, Posts& posts) {
    const QJsonObject threads = sample.read("threads").toObject();
    int serial = 0;
    for (const QString& section : threads.keys()) {
        const QJsonArray entries = threads[section].toArray();
        for (const auto& element : entries) {
            const QJsonValue entry = element;
            ++serial;
            // Counted from 1, the entries alternate: the first shows building 0, the second
            // landscape 1, the third building 1. A thread gets just this one picture.
            posts.push_back(
                {{{section, entry["platform"].toString(), ""}, entry["title"].toString(), entry["text"].toString()},
                 {serial % 2 == 0 ? nthLandscape(serial / 2) : nthBuilding(serial / 2)}});
        }
    }
}

}  // namespace

std::vector<Post> composePosts(Sample& sample) {
    Posts posts;
    for (const auto add : {addSeeds, addServers, addSkins, addCreations, addThreads}) add(sample, posts);
    // Skins, creations and threads name their places without asking the settings, so places this
    // host lacks are weeded out here, before anything tries to post to them.
    std::erase_if(posts,
                  [&](const Post& post) { return !sample.context.content.settings().resolve(post.draft.place); });
    return posts;
}

}  // namespace tollundra::server
