// The form of the sign-in gate. Like the whole gate it is dark in every theme.
#pragma once

#include "features/auth/notifier/sign_in_forms.h"
#include "ui/view/view.h"

namespace vesk {

namespace gateColors {

inline constexpr Color page{0xFF0A0A0C};
inline constexpr Color card{0xFF151518};
inline constexpr Color field{0xFF1F1F24};
inline constexpr Color line{0xFF2C2C33};
inline constexpr Color muted{0xFF9C9CA8};
inline constexpr Color error{0xFFF87171};

}  // namespace gateColors

View gateForm(Container& container, const std::shared_ptr<GateForm>& form, bool isMobile);

}  // namespace vesk
