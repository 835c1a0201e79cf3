// The sample's uploads, posted over the last months, and how the other players took them.
#include "server/model/reactions.h"
#include "server/sample/posts.h"

namespace tollundra::server {
namespace {

constexpr std::chrono::seconds kOldestPost = std::chrono::days(150);
constexpr std::chrono::seconds kNewestPost = std::chrono::minutes(20);
constexpr int kFeaturedFrom = 80;

// Ever denser towards the present, so that "Today" and "This week" have something to show.
std::chrono::seconds ageOfPost(std::size_t index, std::size_t count) {
    // Falls to 0 for the last post, which is then exactly 20 minutes old. Of 100 posts, the 50th
    // has 0.5 left, and 0.5 to the power of 2.5 is about 0.177, or 27 of the 150 days; so half of
    // the posts are younger than that.
    const double remaining = 1 - static_cast<double>(index + 1) / static_cast<double>(count);
    return kNewestPost + std::chrono::duration_cast<std::chrono::seconds>(kOldestPost * std::pow(remaining, 2.5));
}

// The better known post more. Only the first few have private posts, and the very first moderates.
const User& pickAuthor(Sample& sample, const Place& place) {
    if (place.category == kModeratorsSection) return sample.players.front();
    const int last = place.category == kPrivateSection ? 3 : static_cast<int>(sample.players.size()) - 1;
    // One roll in four is limited to the first four players. Among 20 players, each of those four
    // gets 25 / 4 + 75 / 20 = 10 percent of the public posts, the others 3.75 each.
    return sample.players[sample.between(0, sample.chance(25) ? std::min(last, 3) : last)];
}

// `appeal` runs from 0 to 100.
void addReactions(Sample& sample, const Upload& upload, int appeal) {
    const Context& context = sample.context;
    for (const User& player : sample.players) {
        // The chance grows with the square of the appeal: 3 percent at 0, 13 at 50 and 43 at 100.
        // Owners do not rate their own uploads.
        if (player.id == upload.ownerId || !sample.chance(3 + appeal * appeal / 250)) continue;
        // An appeal of 0 earns 2 or 3 stars, one of 100 earns 4 or 5; there the sum can reach 6,
        // which the clamp cuts.
        const int stars = std::clamp(2 + (appeal + sample.between(0, 50)) / 36, 1, 5);
        rateUpload(context, player, upload, stars);
        if (stars >= 4 && sample.chance(45)) setFavorite(context, player, upload, true);
    }
    const int views = sample.between(20, 60) + appeal * sample.between(2, 30);
    const int applied = upload.place.category == kSkinsSection ? views / 9 : 0;
    context.db.run("UPDATE uploads SET views = ?, skin_applied = ? WHERE id = ?", views, applied, upload.id);
}

void addPost(Sample& sample, const Post& post, const Gallery& gallery, const Context& then) {
    std::vector<UploadPicture> pictures;
    pictures.reserve(post.motifs.size());
    // Finds every motif because addSampleUploads paints those of all posts before adding the
    // first.
    for (const Motif& motif : post.motifs) pictures.push_back(gallery.at(motif));
    const Upload upload = postUpload(then, pickAuthor(sample, post.draft.place), post.draft, pictures);

    const bool isPublic = upload.place.category != kPrivateSection && upload.place.category != kModeratorsSection;
    // Private and moderators' posts get 0, so they are approved but never featured.
    const int appeal = isPublic ? sample.between(0, 100) : 0;
    if (appeal >= kFeaturedFrom) {
        featureUpload(then, upload);
    } else {
        approveUpload(then, upload);
    }
    if (isPublic) addReactions(sample, upload, appeal);
    // Read again, since approval, ratings and views were written after `upload` was returned.
    sample.uploads.push_back(findUpload(then, upload.id).value());
}

}  // namespace

void addSampleUploads(Sample& sample) {
    std::vector<Post> posts = composePosts(sample);
    // composePosts groups posts by section, and the position decides the age. Unshuffled, a whole
    // section would be old and another new.
    std::shuffle(posts.begin(), posts.end(), sample.dice);

    std::vector<Motif> motifs;
    for (const Post& post : posts) motifs.insert(motifs.end(), post.motifs.begin(), post.motifs.end());
    const Gallery gallery = paintGallery(motifs);

    for (std::size_t i = 0; i < posts.size(); ++i) {
        // The age shrinks as i grows, which keeps sample.uploads oldest first.
        addPost(sample, posts[i], gallery, sample.context.at(sample.context.ago(ageOfPost(i, posts.size()))));
    }
}

}  // namespace tollundra::server
