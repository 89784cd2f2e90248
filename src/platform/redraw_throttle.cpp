/*
 * Times only the oldest undrawn change; later ones leave since_ untouched.
 */
#include "platform/redraw_throttle.h"

namespace treeloom {

bool RedrawThrottle::Changed(long long now) {
  if (!waiting_) {
    waiting_ = true;
    since_ = now;
    return false;
  }
  return now - since_ >= interval_;
}

}  // namespace treeloom
