// The bar at the foot of a list that switches between the platforms of its section.
#pragma once

#include <QColor>

#include "platform/display/group.h"

namespace tollundra {

class ScrollView;

struct PlatformTabsOptions {
    std::optional<QColor> color;           // By default the current section's.
    QString extraSortOptions = "anytime";  // The upload-date filter that a switch keeps.
};

// Places itself, and takes the category and the platform from the navigation state.
class PlatformTabs : public Group {
public:
    static constexpr double kHeight = 51;

    explicit PlatformTabs(PlatformTabsOptions options = {});

private:
    void addTab(const QString& category, const QString& platform, int index, bool isCurrent);
    void addSectionLabel(const QString& category);
    void switchTo(const QString& platform) const;

    PlatformTabsOptions options_;
    Ref<ScrollView> row_;
};

}  // namespace tollundra
