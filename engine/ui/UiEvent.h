// The events of UI components: listeners stay with the component they were added to.
#pragma once

#include "engine/core/Event.h"

namespace engine {

/// An Event whose copies start without listeners, so that a copied component (a template instance)
/// does not call back into the original's listeners.
template <class... Args>
class UiEvent : public Event<Args...> {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) : Event<Args...>() {}
    UiEvent& operator=(const UiEvent&) { return *this; }
    using Event<Args...>::operator=;
};

}  // namespace engine
