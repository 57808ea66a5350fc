#pragma once
// A control array: controls of one kind addressed by an index, such as
// chkIs(k) or cmdSaveAnd(0..1), whose events reach one handler that receives
// the index. Indexes need not be contiguous.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarvik {

template <class T>
class ControlArray {
public:
    // Creates element index from the control's constructor arguments.
    template <class... Args>
    T& add(int index, Args&&... args) {
        auto [it, inserted] = elements_.emplace(index, std::make_unique<T>(std::forward<Args>(args)...));
        if (!inserted) throw std::logic_error("control array element " + std::to_string(index) + " exists");
        for (const auto& bind : binders_) bind(index, *it->second);
        return *it->second;
    }

    T& operator()(int index) { return *at(index); }
    const T& operator()(int index) const { return *at(index); }
    bool contains(int index) const { return elements_.count(index) != 0; }
    int count() const { return static_cast<int>(elements_.size()); }

    // Every element in the order of the indexes: fn(index, element).
    template <class Fn>
    void for_each(Fn fn) {
        for (auto& [index, element] : elements_) fn(index, *element);
    }

    // One handler for an event of every element, present and future, e.g.
    // chkIs.on(&CheckBox::on_click, [this](int k) { chkIs_Click(k); }).
    template <class... Args>
    void on(std::function<void(Args...)> T::*event, std::type_identity_t<std::function<void(int, Args...)>> handler) {
        auto bind = [event, handler](int index, T& element) {
            element.*event = [handler, index](Args... args) { handler(index, std::forward<Args>(args)...); };
        };
        for (auto& [index, element] : elements_) bind(index, *element);
        binders_.push_back(bind);
    }

private:
    const std::unique_ptr<T>& at(int index) const {
        const auto it = elements_.find(index);
        if (it == elements_.end()) throw std::out_of_range("no control array element " + std::to_string(index));
        return it->second;
    }

    std::map<int, std::unique_ptr<T>> elements_;
    std::vector<std::function<void(int, T&)>> binders_;
};

}  // namespace tarvik
