// The strip with the banner at the top of the window. Dragging the bar below it down uncovers the settings of
// the 3-D views, which hang above it.
#pragma once

#include "shell/wm/widget_pane.h"

class PWM_ControlPanel final : public WithAccess<PWM_ControlPanel> {
public:
    static constexpr int StripHeight = 25;

    PTK_Slider_Horz *Red, *Green, *Blue, *TrackballSpeed, *Tessellation, *FieldOfView;
    PTK_Button *ForGrid, *VirtualSphere, *Smooth;

    PWM_ControlPanel(PWM& wm, const Attachments& edges);

private:
    static void MBCCallback(PTK_CallbackReason);
    static void TrackballSpeedCallback(PTK_CallbackReason);
    static void TrackballToggleCallback(PTK_CallbackReason);
    static void TesselationCallback(PTK_CallbackReason reason);
    static void SmoothCallback(PTK_CallbackReason);
    static void FOVAngleCallback(PTK_CallbackReason);
};
