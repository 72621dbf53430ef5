#pragma once

#include "widgets/panel.hpp"

namespace tarnwick {

// What the five message boxes share: each opens its layers above the whole game screen, the newest on top.
// A layer asked for comes on screen at the start of the next tick, so that everything asked for between
// two ticks comes on together: two notifications clicked in one tick open two layers. A box that holds the
// game holds it from the moment that a layer is asked for.
class Message_box {
 public:
  explicit Message_box(Group& layers) : layers_(layers) {}

  bool idle() const { return msg_num_ == 0; }

 protected:
  template <class Layer, class... Arguments>
  Layer& open_layer(Arguments&&... arguments) {
    auto& layer = open_panel<Layer>(layers_, std::forward<Arguments>(arguments)...);
    ++msg_num_;
    layer.on_close([this] { --msg_num_; });
    layer.set_visible(false);
    layer.every_tick([&layer] { layer.set_visible(true); });
    return layer;
  }

  // A stack of layers is announced once.
  void announce() const {
    if (idle()) Sud::play(Sud::hint_sound);
  }

 private:
  Group& layers_;
  int msg_num_ = 0;  // open layers
};

}  // namespace tarnwick
