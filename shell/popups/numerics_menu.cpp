// The popup in which the transform of the current object is typed or, in vertex-edit mode, the place and
// weight of its one selected point, or how far to move several.
#include "shell/popups/menu.h"

namespace {

using Prefixes = std::array<const char*, 3>;
using Fields = std::array<PTK_TextInput*, 3>;

constexpr std::array Axes = {AxisX, AxisY, AxisZ};

Point3d Angles(const Object_Manager& scene, int id) {
    return {scene.GetROT(id, AxisX), scene.GetROT(id, AxisY), scene.GetROT(id, AxisZ)};
}

Point3d InWorld(const Object_Manager& scene, int id, int index) {
    return {scene.CP(id, index, AxisX), scene.CP(id, index, AxisY), scene.CP(id, index, AxisZ)};
}

/// `value` with the numbers typed over its fields, or nothing if no field has a new one. A field that was
/// left alone shows its number rounded, so that coordinate keeps the exact one.
std::optional<Point3d> Retyped(Point3d value, const Fields& fields) {
    bool typed = false;
    for (Axis axis : Axes) {
        if (const auto number = RetypedNumber(*fields[axis])) {
            value[axis] = *number;
            typed = true;
        }
    }
    return typed ? std::optional(value) : std::nullopt;
}

}  // namespace

void PWM_Menu::BuildNumerics() {
    const Object_Manager& scene = Wm.Scene;
    const int id = scene.CurrentID;
    const bool points = scene.Mode(ModeEdit);
    const int height = points ? 80 : 180;

    const Form form = Place(AtPointer(175, 30 + height));
    form.Plate({0, 0, 175, 25}, BlueGrey, "Numerics Menu");
    int y = 30;
    const auto field = [&](const char* prefix, double value) {
        PTK_TextInput* input = form.Field({0, y, 145, 20}, prefix, nullptr);
        input->Value(value);
        y += 20;
        return input;
    };
    const auto fields = [&](const Prefixes& prefixes, Point3d value) {
        Fields inputs;
        for (Axis axis : Axes) inputs[axis] = field(prefixes[axis], value[axis]);
        return inputs;
    };

    if (points) {
        // Several points are moved by what is typed, so their fields start at 0.
        const bool single = scene.CPSel(id) == 1;
        const int index = scene.CPSelID(id);
        Location = fields({"LocX:", "LocY:", "LocZ:"}, single ? InWorld(scene, id, index) : Point3d{});
        Weight = field("Wght:", single ? scene.H(id, index) : 0);
    } else {
        Location = fields({"LocX:", "LocY:", "LocZ:"}, scene.GetCOR(id));
        Rotation = fields({"RotX:", "RotY:", "RotZ:"}, Angles(scene, id));
        Size = fields({"SizX:", "SizY:", "SizZ:"}, scene.GetSIZ(id));
    }
    form.Button({150, 30, 25, height}, "OK", NumericsCallback, BlueGrey);
}

void PWM_Menu::NumericsCallback(PTK_CallbackReason) {
    Object_Manager& scene = Close();
    const PWM_Menu& menu = *Access;
    const int id = scene.CurrentID;
    const bool points = menu.Weight != nullptr;  // it was opened in vertex-edit mode
    if (!points) {
        if (const auto p = Retyped(scene.GetCOR(id), menu.Location)) scene.UpdateCOR(id, p->x, p->y, p->z);
        if (const auto r = Retyped(Angles(scene, id), menu.Rotation)) scene.UpdateROT(id, r->x, r->y, r->z);
        if (const auto s = Retyped(scene.GetSIZ(id), menu.Size)) scene.UpdateSIZ(id, s->x, s->y, s->z);
    } else if (scene.CPSel(id) == 1) {
        const int index = scene.CPSelID(id);
        if (const auto p = Retyped(InWorld(scene, id, index), menu.Location))
            scene.CP(id, index, p->x, p->y, p->z);
        if (const auto weight = RetypedNumber(*menu.Weight)) scene.ChangeWeight(id, *weight);
    } else {
        if (const auto way = Retyped({}, menu.Location)) scene.CPDelta(id, way->x, way->y, way->z);
        // A weight is set for one point alone; several keep each their own.
        if (const PTK_TextInput& weight = *menu.Weight; weight.Retyped())
            std::fprintf(stderr,
                         "%s %s changes nothing: the weights of several points are left as they were.\n",
                         weight.Prefix.c_str(), weight.Text.c_str());
    }
}
