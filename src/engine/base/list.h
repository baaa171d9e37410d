/*
 * Wraps std::vector so that operator[], front and back go through one bounds check, while
 * iterators and the other inherited members behave as in the vector.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

[[noreturn]] void ThrowPastEnd(std::size_t index, std::size_t size);

/// A vector for what scenes fill in: reaching past its end is a Fault.
template <class T>
class List : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;
  List(Base elements) : Base(std::move(elements)) {}

  // decltype(auto) hands on whatever the vector returns, including the proxy object of a vector of
  // bool.
  decltype(auto) operator[](std::size_t index) { return Base::operator[](Checked(index)); }
  decltype(auto) operator[](std::size_t index) const { return Base::operator[](Checked(index)); }
  decltype(auto) front() { return (*this)[0]; }
  decltype(auto) front() const { return (*this)[0]; }
  // On an empty list the index wraps round to the largest size_t, which Checked refuses.
  decltype(auto) back() { return (*this)[this->size() - 1]; }
  decltype(auto) back() const { return (*this)[this->size() - 1]; }

  int Count() const { return static_cast<int>(this->size()); }

 private:
  std::size_t Checked(std::size_t index) const {
    if (index >= this->size()) ThrowPastEnd(index, this->size());
    return index;
  }
};

}  // namespace engine
