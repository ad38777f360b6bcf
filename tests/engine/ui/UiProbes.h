// Behaviours for UI tests: one that records every pointer event, one with methods to bind buttons to.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/ui/EventHandlers.h"

#include <string>
#include <vector>

namespace quentest {

/// Every event of every PointerProbe lands here as "ObjectName:Event#pointerId".
std::vector<std::string>& PointerEvents();

class PointerProbe : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    void OnPointerDown(engine::PointerEventData& e) override { Record("Down", e); }
    void OnPointerUp(engine::PointerEventData& e) override { Record("Up", e); }
    void OnPointerClick(engine::PointerEventData& e) override { Record("Click", e); }
    void OnBeginDrag(engine::PointerEventData& e) override { Record("BeginDrag", e); }
    void OnDrag(engine::PointerEventData& e) override { Record("Drag", e); }
    void OnEndDrag(engine::PointerEventData& e) override { Record("EndDrag", e); }

    /// The last event's data, for checks on positions and deltas.
    engine::PointerEventData last;

private:
    void Record(const char* what, engine::PointerEventData& e);
};

/// Methods that scene files bind buttons to.
class Receiver : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<Receiver>& t);
    void ChangeState(const std::string& state) { calls.push_back("ChangeState(" + state + ")"); }
    void Ping() { calls.push_back("Ping"); }
    void AddCoins(int coins) { calls.push_back("AddCoins(" + std::to_string(coins) + ")"); }

    std::vector<std::string> calls;
};

}  // namespace quentest
