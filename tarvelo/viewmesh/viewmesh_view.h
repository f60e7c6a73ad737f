#pragma once

#include "picture/view.h"

namespace tarvelo {

// ViewMesh's view and keys, which the other pictures share.
using picture::apply_view_key;
using picture::status_text;
using picture::ViewAction;
using picture::ViewState;

}  // namespace tarvelo
