/*
 * A menu_service() that returns at once and leaves its arguments untouched.
 */
#include "platform/record_editor.h"

namespace platform {

void menu_service(Pc& pc, MenuServiceCall call) {
  (void)pc;
  (void)call;
}

}  // namespace platform
