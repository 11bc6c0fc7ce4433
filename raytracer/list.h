// The container that owns one worker's objects or lights.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

/// Newest element first. Of two elements with one id, the newer is the one that is found.
template <class Element>
class PRT_List {
public:
    void Push(std::unique_ptr<Element> element) {
        ElementById[element->ID] = element.get();
        Elements.insert(Elements.begin(), std::move(element));
    }

    /// Null if no element has the id.
    Element* Find(int id) const {
        const auto found = ElementById.find(id);
        return found == ElementById.end() ? nullptr : found->second;
    }

    auto begin() const { return Elements.begin(); }
    auto end() const { return Elements.end(); }

private:
    std::vector<std::unique_ptr<Element>> Elements;
    std::unordered_map<int, Element*> ElementById;
};
