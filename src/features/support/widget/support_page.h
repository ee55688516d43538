// The support chat: every recent ticket as one conversation with the service's support.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

// Asks the user for a picture or a video to attach.
class MediaPicker {
public:
  virtual ~MediaPicker() = default;
  virtual std::optional<QString> pick(QWidget* parent);
};

inline constexpr Provider<MediaPicker> mediaPickerProvider{"mediaPickerProvider"};

View supportPage(const PageContext& context);

}  // namespace vesk
