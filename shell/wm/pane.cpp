/*
 * Stops the idle step when its owner is destroyed, before Owner dangles.
 */
#include "shell/wm/pane.h"

#include "shell/wm/idle.h"

PWM_Base::~PWM_Base() {
    if (PIdle::Owner == this) PIdle::Stop();
}
