// The container that owns the panes and gives them their ids.
#pragma once

#include <list>
#include <memory>

#include "shell/wm/pane.h"

/// Newest pane first, which is the order of hit tests and of drawing. Ids start at 1 and are never given
/// twice.
class PWM_List {
public:
    PWM_Base& Push(std::unique_ptr<PWM_Base> pane) {
        pane->ID = ++Counter;
        return *Panes.emplace_front(std::move(pane));
    }
    int GetNewWindowID() const { return Counter; }

    /// The first pane for which `test` holds, or null.
    template <class Test>
    PWM_Base* Find(Test test) const {
        for (const auto& pane : Panes)
            if (test(*pane)) return pane.get();
        return nullptr;
    }
    PWM_Base* GetWindowPtr(int id) const {
        return Find([&](const PWM_Base& pane) { return pane.ID == id; });
    }

    void RemoveNode(int id) {
        Panes.remove_if([&](const auto& pane) { return pane->ID == id; });
    }

    auto begin() const { return Panes.begin(); }
    auto end() const { return Panes.end(); }

private:
    int Counter = 0;
    std::list<std::unique_ptr<PWM_Base>> Panes;
};
