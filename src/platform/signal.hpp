#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tarnwick {

using Action = std::function<void()>;

// Keeps a listener, a timer or a load alive. Dropping it ends that, also from within the listener.
using Subscription = std::shared_ptr<void>;

// Calls its listeners in the order in which they came. One that comes during a call waits for the next.
template <class... Arguments>
class Signal {
 public:
  using Listener = std::function<void(Arguments...)>;

  [[nodiscard]] Subscription listen(Listener listener) {
    forget_the_dropped();
    auto kept = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(kept);
    return kept;
  }

  void operator()(Arguments... arguments) {
    forget_the_dropped();
    ++calling_;
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
      if (const auto listener = listeners_[i].lock()) (*listener)(arguments...);
    }
    --calling_;
  }

 private:
  // A listener's memory goes only with the last pointer to it, and a signal that seldom fires would
  // otherwise keep every one that was ever dropped.
  void forget_the_dropped() {
    if (calling_ > 0) return;  // the call in progress counts on the list staying as it is
    std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
  }

  std::vector<std::weak_ptr<Listener>> listeners_;
  int calling_ = 0;  // calls in progress, one inside another
};

}  // namespace tarnwick
