/*
 * Counts by name what the events of a random walk bring up: panes, pages, saves and edits. The
 * constructor enters the names at zero, Follow runs one event and raises the counts from what it
 * finds afterwards, and Missed lists the names still at zero. NameOf and the constructor must
 * agree on the names, because Follow looks them up with at(), which throws for a name that was not
 * entered.
 */
#include "tests/random_input/tour.h"

#include "shell/panes/main_panel.h"
#include "shell/popups/knot_menu.h"
#include "shell/popups/menu.h"
#include "tests/random_input/confinement.h"

namespace {

const std::map<MenuType, std::string> Menus = {
    {MenuQuit, "quit"},         {MenuExtrude, "extrude"}, {MenuDelete, "delete"},
    {MenuNumerics, "numerics"}, {MenuLoft, "loft"},       {MenuClearScene, "clear scene"},
    {MenuBlend, "blend"},       {MenuRebuild, "rebuild"}, {MenuMaterials, "materials"},
    {MenuRender, "render"},
};
const std::map<PanelPage, std::string> Pages = {
    {PagePrimitives, "primitives page"},
    {PageMaterials, "materials page"},
    {PageObjectTools, "object tools page"},
    {PageConstruction, "construction page"},
    {PageRender, "render page"},
};

/// Empty for what is always there.
std::string NameOf(const PWM_Base& pane) {
    if (const auto* menu = dynamic_cast<const PWM_Menu*>(&pane)) return Menus.at(menu->Kind);
    if (const auto* panel = dynamic_cast<const PWM_MainPanel*>(&pane)) return Pages.at(panel->Page);
    if (dynamic_cast<const PWM_KnotMenu*>(&pane)) return "knots";
    switch (pane.Type) {
        case PanePopup: return "main menu";
        case PaneFileManager: return "file manager";
        case PaneSceneNotes: return "notes";
        // A bar that is about to be closed counts as a join; one that stays, with VH() false,
        // counts as a split.
        case PaneBar: return pane.Destroy ? "join" : pane.VH() ? "" : "split";
        case PaneControlPanel: return pane.H > 2 * pane.MinH ? "settings" : "";
        default: return "";
    }
}

/// The objects, with their counts and orders.
std::vector<int> Shapes(const Object_Manager& scene) {
    std::vector<int> shapes;
    // A change that leaves ids, lengths and orders alone compares equal, so Follow does not count
    // it as an edit.
    for (int id : scene.GetIDS())
        for (Direction dir : Directions)
            shapes.insert(shapes.end(), {id, scene.Length(id, dir), scene.Order(id, dir)});
    return shapes;
}

std::string EditBy(const std::string& pane) { return "edit by " + pane; }

}  // namespace

Tour::Tour() {
    for (const auto& [kind, name] : Menus) Visits[name];
    for (const auto& [page, name] : Pages) Visits[name];
    // Follow raises the first eight of these; the rest stay at zero unless the owner of the walk
    // raises them in Visits.
    for (auto name : {"knots", "main menu", "file manager", "notes", "join", "split", "settings", "save",
                      "wheel", "cancel", "grab", "uncovered popup", "Shift+right click", "redraw",
                      "ending click", "band", "notes shown"})
        Visits[name];
    // An edit by another pane, such as the knots, gets its entry when it first happens, so Missed
    // never reports it.
    for (auto name : {"extrude", "delete", "loft", "blend", "rebuild", "file manager"}) Visits[EditBy(name)];
}

void Tour::Follow(const PWM& wm, const std::function<void()>& event) {
    const std::vector<int> before = Shapes(wm.Scene);
    const int saves = Confinement::Saves();
    event();
    Visits["save"] += Confinement::Saves() - saves;

    const bool edited = Shapes(wm.Scene) != before;
    for (const auto& pane : wm.List) {
        const std::string name = NameOf(*pane);
        if (name.empty()) continue;
        ++Visits.at(name);
        // A pane that has done its work asks to be closed.
        if (edited && pane->Destroy) ++Visits[EditBy(name)];
    }
}

std::vector<std::string> Tour::Missed() const {
    std::vector<std::string> missed;
    for (const auto& [name, count] : Visits)
        if (count == 0) missed.push_back(name);
    return missed;
}
