#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace game {

/// The parts above a layer that do a job for it, in the order they were given. Each job is an
/// interface that the layer declares in the header named for it. A part gives its implementation
/// when it registers its classes; giving one of the same class again replaces it, so every app
/// that registers the classes anew finds the same list. Until a part gives one, the layer goes
/// without.
template <class Job>
class Providers {
 public:
  template <class Implementation>
  static void Give() {
    auto& all = List();
    for (auto& given : all) {
      if (typeid(*given) == typeid(Implementation)) {
        given = std::make_unique<Implementation>();
        return;
      }
    }
    all.push_back(std::make_unique<Implementation>());
  }

  static const std::vector<std::unique_ptr<const Job>>& All() { return List(); }

  /// Asks each in turn, and keeps the first answer that is neither false nor empty.
  template <class Ask>
  static auto First(Ask ask) -> decltype(ask(std::declval<const Job&>())) {
    for (const auto& given : List()) {
      auto answer = ask(*given);
      if constexpr (requires { answer.empty(); }) {
        if (!answer.empty()) return answer;
      } else {
        if (answer) return answer;
      }
    }
    return {};
  }

 private:
  static std::vector<std::unique_ptr<const Job>>& List() {
    static std::vector<std::unique_ptr<const Job>> list;
    return list;
  }
};

/// Lets each part that does the job do it.
template <class Job, class Work>
void ForEachProvider(Work work) {
  for (const auto& given : Providers<Job>::All()) work(*given);
}

}  // namespace game
