#pragma once

#include <tuple>
#include <type_traits>

#include "engine/scene/component.h"

// A notice on its way round the controllers.
class Notification {
public:
    template <class... Args>
    Notification(Notice<Args...> notice, const std::tuple<Args...>& data)
        : _name(notice.Name), _data(&data) {}

    std::string_view Name() const { return _name; }

    template <class... Args>
    bool Is(Notice<Args...> notice) const {
        return notice.Name == _name;
    }

    // Hands the data to `handler` if this is that notice.
    template <class... Args, class Handler>
    void On(Notice<Args...> notice, const Handler& handler) const {
        if (Is(notice)) std::apply(handler, *static_cast<const std::tuple<Args...>*>(_data));
    }

private:
    std::string_view _name;
    const void* _data;
};

// The root of a scene's model, view and controller. The scene adds it before any controller and hands
// it the three.
template <class TModel, class TView, class TController>
class ApplicationBase : public Singleton<ApplicationBase<TModel, TView, TController>> {
public:
    TModel* Model = nullptr;
    TView* View = nullptr;
    TController* Controller = nullptr;

    Signal<Notification> Notified;
};

// A component that reaches the model, the main view and the main controller through the root.
template <class TApplication>
class ElementBase : public Component {
public:
    static auto& Model() { return *TApplication::Instance().Model; }
    static auto& View() { return *TApplication::Instance().View; }
    static auto& Controller() { return *TApplication::Instance().Controller; }

    // Calls `OnNotification` of every controller, in the order of their creation.
    template <class... Args>
    static void Notify(Notice<Args...> notice, const std::type_identity_t<Args>&... args) {
        const std::tuple<Args...> data{args...};
        TApplication::Instance().Notified.Invoke(Notification(notice, data));
    }
};

template <class TApplication>
class ModelBase : public ElementBase<TApplication> {};

template <class TApplication>
class ViewBase : public ElementBase<TApplication> {};

template <class TApplication>
class ControllerBase : public ElementBase<TApplication> {
public:
    ControllerBase() { TApplication::Instance().Notified.Add(*this, &ControllerBase::OnNotification); }

    virtual void OnNotification(const Notification& /*notification*/) {}
};
