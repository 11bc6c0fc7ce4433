// The popup in which the transform of the current object is typed or, in vertex-edit mode, the place and
// weight of its one selected point, or how far to move several.
#include "shell/popups/menu.h"

namespace {

struct Entry {
    const char* Prefix;
    double Value;
};

std::vector<Entry> ObjectEntries(const Object_Manager& scene, int id) {
    const Point3d position = scene.GetCOR(id), scale = scene.GetSIZ(id);
    const auto angle = [&](Axis axis) { return scene.GetROT(id, axis); };
    return {{"LocX:", position.x},   {"LocY:", position.y},   {"LocZ:", position.z},
            {"RotX:", angle(AxisX)}, {"RotY:", angle(AxisY)}, {"RotZ:", angle(AxisZ)},
            {"SizX:", scale.x},      {"SizY:", scale.y},      {"SizZ:", scale.z}};
}

std::vector<Entry> PointEntries(const Object_Manager& scene, int id) {
    const bool single = scene.CPSel(id) == 1;
    const int index = scene.CPSelID(id);
    const auto at = [&](Axis axis) { return single ? scene.CP(id, index, axis) : 0; };
    return {{"LocX:", at(AxisX)},
            {"LocY:", at(AxisY)},
            {"LocZ:", at(AxisZ)},
            {"Wght:", single ? scene.H(id, index) : 0}};
}

std::vector<Entry> Entries(const Object_Manager& scene) {
    return (scene.Mode(ModeEdit) ? PointEntries : ObjectEntries)(scene, scene.CurrentID);
}

}  // namespace

void PWM_Menu::BuildNumerics() {
    const std::vector<Entry> entries = Entries(Wm.Scene);
    const int height = 20 * std::ssize(entries);

    const Form form = Place(AtPointer(175, 30 + height));
    form.Plate({0, 0, 175, 25}, BlueGrey, "Numerics Menu");
    for (const auto& [prefix, value] : entries) {
        const int y = 30 + 20 * std::ssize(Inputs);
        Inputs.emplace_back(form.Field({0, y, 145, 20}, prefix, nullptr))->Value(value);
    }
    form.Button({150, 30, 25, height}, "OK", NumericsCallback, BlueGrey);
}

void PWM_Menu::NumericsCallback(PTK_CallbackReason) {
    Object_Manager& scene = Close();
    const std::vector<PTK_TextInput*>& inputs = Access->Inputs;
    // A field that was left alone shows its number rounded.
    std::vector<float> typed;
    for (const Entry& entry : Entries(scene)) {
        const PTK_TextInput& input = *inputs[typed.size()];
        typed.push_back(input.Retyped() ? TypedNumber(input) : entry.Value);
    }

    const int id = scene.CurrentID;
    if (!scene.Mode(ModeEdit)) {
        scene.UpdateCOR(id, typed[0], typed[1], typed[2]);
        if (std::any_of(&inputs[3], &inputs[6], std::mem_fn(&PTK_TextInput::Retyped)))
            scene.UpdateROT(id, typed[3], typed[4], typed[5]);
        scene.UpdateSIZ(id, typed[6], typed[7], typed[8]);
    } else if (scene.CPSel(id) == 1) {
        scene.CP(id, scene.CPSelID(id), typed[0], typed[1], typed[2]);
        scene.H(id, scene.CPSelID(id), typed[3]);
    } else {
        scene.CPDelta(id, typed[0], typed[1], typed[2]);
    }
}
