#include "game/frame/services/Service.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/TypeName.h"

using namespace engine;

namespace game {

std::unique_ptr<Service> Service::Create() {
    if (_instance != nullptr) {
        _instance->DeInit();
    }
    auto registry = std::make_unique<Service>();
    _instance = registry.get();
    return registry;
}

void Service::Register(std::unique_ptr<IService> service) {
    if (_instance == nullptr) {
        throw std::logic_error("There is no service registry");
    }
    const IService& instance = *service;
    if (Entry* entry = _instance->Find(typeid(instance))) {
        entry->service = std::move(service);
    } else {
        _instance->_services.push_back({&typeid(instance), std::move(service)});
    }
}

IService& Service::Get(const std::type_info& type) {
    const Entry* entry = _instance != nullptr ? _instance->Find(type) : nullptr;
    if (entry == nullptr) {
        throw std::out_of_range("No " + TypeName(type) + " is registered");
    }
    return *entry->service;
}

Service::~Service() {
    Clear();
}

void Service::OnUpdate() {
    // By index, since a service's frame may register another.
    for (std::size_t i = 0; i < _services.size(); ++i) {
        _services[i].service->OnUpdate();
    }
}

void Service::DeInit() {
    for (const Entry& entry : _services) {
        entry.service->DeInit();
    }
    Clear();
}

Service::Entry* Service::Find(const std::type_info& type) {
    // The game is one executable, so each class has one type_info and no names need comparing.
    const auto found = std::ranges::find(_services, &type, &Entry::type);
    return found != _services.end() ? &*found : nullptr;
}

void Service::Clear() {
    // Last first: a service may use those that were there when it was made.
    while (!_services.empty()) {
        const std::unique_ptr<IService> last = std::move(_services.back().service);
        _services.pop_back();
    }
    if (_instance == this) {
        _instance = nullptr;
    }
}

} // namespace game
