#include "world/route_search.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <queue>
#include <vector>

#include "shell/arithmetic.hpp"
#include "world/dungeon.hpp"

namespace tarnwick {
namespace {

// By Direction. Workers would rather change column than row, and stairs cost almost nothing.
constexpr Slots<int, 6> step_costs{{100, 70, 100, 70, 4, 4}};

// What a worker needs to know of one area: a bit for each way out, and these two.
using Marks = std::uint8_t;
constexpr Marks walkable_mark = 1 << 0;
constexpr Marks site_mark = 1 << 7;

constexpr Marks mark_of(Direction exit) {
  return static_cast<Marks>(1 << number_of(exit));
}

Marks exits_of(const db_room& room) {
  Marks exits = 0;
  for (Direction exit : ways_out) {
    if (room.opens(exit)) exits |= mark_of(exit);
  }
  return exits;
}

// The areas in play as workers see them, numbered from 0.
class Survey {
 public:
  static Survey of_dungeon() {
    Slots<Marks, room_kind_count> exits;
    for (const db_room& room : Room::area_arr) exits[room.no] = exits_of(room);

    Survey survey;
    survey.width_ = Dungeon::dungeon_width;
    survey.height_ = Dungeon::dungeon_height;
    survey.marks_.resize(static_cast<std::size_t>(Dungeon::max_floor) * survey.width_ * survey.height_);
    auto marks = survey.marks_.begin();
    for (int floor = 1; floor <= Dungeon::max_floor; ++floor) {
      Dungeon::for_each_place(floor, [&](Place place) {
        const db_dungeon& cell = Dungeon::cell(place);
        const bool site = cell.build_stat == Build_stat::ordered || cell.build_stat == Build_stat::building;
        *marks++ =
            exits[cell.area_sort] | (cell.terrain_walk_yn ? walkable_mark : 0) | (site ? site_mark : 0);
      });
    }
    return survey;
  }

  std::size_t size() const { return marks_.size(); }
  int index(Place place) const { return ((place.floor - 1) * width_ + place.x - 1) * height_ + place.y - 1; }

  // Stairs must meet. Through a side it is enough that the area ahead is open, or is a site that can be
  // dug into from here.
  bool passable(Place from, Direction direction) const {
    const Place to = from.toward(direction);
    if (!Dungeon::in_play(to)) return false;
    const Marks ahead = marks_[index(to)];
    const bool way_out = (marks_[index(from)] & mark_of(direction)) != 0;
    const bool way_in = (ahead & mark_of(opposite(direction))) != 0;
    if ((ahead & walkable_mark) == 0) return false;
    return is_stair(direction) ? way_out && way_in : way_in || (way_out && (ahead & site_mark) != 0);
  }

  friend bool operator==(const Survey&, const Survey&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Marks> marks_;
};

// By a survey's numbering: the areas that can be reached from some start. No way leads out of them.
using Enclosure = std::vector<bool>;

// One A* search.
class Search {
 public:
  Search(const Survey& survey, Place target)
      : survey_(survey), target_(target), nodes_(survey.size()), closed_(survey.size()) {}

  std::optional<List<Direction>> route_from(Place start) {
    open_.push({.place = start});
    while (!open_.empty()) {
      const Place place = open_.top().place;
      open_.pop();
      if (closed_[survey_.index(place)]) continue;  // left in the queue when a cheaper way was found
      closed_[survey_.index(place)] = true;
      if (place == target_) return walk_back();
      for (Direction direction : ways_out) {
        if (survey_.passable(place, direction)) reach(place, direction);
      }
    }
    return std::nullopt;
  }

  // After a search that failed.
  const Enclosure& enclosure() const { return closed_; }

 private:
  struct db_nude {
    int G_value = 0;  // the cost from the start
    int opened = 0;   // when it was first reached, counting from 1
    Direction parent_dir = Direction::none;
  };

  struct Candidate {
    int F_value = 0;  // that cost, plus an estimate of the rest
    int opened = 0;
    Place place;

    // The queue's top is the cheapest, and of equals the one opened last.
    bool operator<(const Candidate& other) const {
      return F_value != other.F_value ? F_value > other.F_value : opened < other.opened;
    }
  };

  db_nude& node(Place place) { return nodes_[survey_.index(place)]; }

  void reach(Place from, Direction direction) {
    const Place to = from.toward(direction);
    const int G_value = node(from).G_value + step_costs[direction];
    db_nude& next = node(to);
    if (closed_[survey_.index(to)] || (next.opened != 0 && next.G_value <= G_value)) return;

    if (next.opened == 0) next.opened = ++opened_;
    next.G_value = G_value;
    next.parent_dir = opposite(direction);
    const int H_value =
        std::abs(target_.floor - to.floor) + std::abs(target_.x - to.x) + std::abs(target_.y - to.y);
    open_.push({G_value + H_value, next.opened, to});
  }

  List<Direction> walk_back() {
    List<Direction> route;
    for (Place place = target_; node(place).parent_dir != Direction::none;) {
      route.push(opposite(node(place).parent_dir));
      place = place.toward(node(place).parent_dir);
    }
    std::reverse(route.begin(), route.end());
    return route;
  }

  const Survey& survey_;
  Place target_;
  std::vector<db_nude> nodes_;
  Enclosure closed_;
  std::priority_queue<Candidate> open_;
  int opened_ = 0;
};

// What failed searches have found, and the dungeon in which they found it.
Survey last_survey;
std::vector<Enclosure> enclosures;

}  // namespace

bool Route_search::judge_route(db_work_devil& worker, Place target) {
  const Place start = place_of(worker);
  if (start == target || !Dungeon::in_play(start) || !Dungeon::in_play(target)) return false;

  if (!surveyed_) {
    surveyed_ = true;
    Survey survey = Survey::of_dungeon();
    if (survey != last_survey) enclosures.clear();
    last_survey = std::move(survey);
  }
  const auto separates = [&](const Enclosure& enclosure) {
    return enclosure[last_survey.index(start)] && !enclosure[last_survey.index(target)];
  };
  if (std::ranges::any_of(enclosures, separates)) return false;

  Search search(last_survey, target);
  std::optional<List<Direction>> route = search.route_from(start);
  if (!route) {
    enclosures.push_back(search.enclosure());
    return false;
  }
  worker.target_route = std::move(*route);
  return true;
}

}  // namespace tarnwick
