#pragma once

#include <utility>

#include "core/config/account_settings.h"
#include "engine/scene/component.h"
#include "platform/services/services.h"

// The game's way to the outside services and to its accounts with them, from any scene:
// `OutsideServices::Get().Store.InitiatePurchase(id)`.
class OutsideServices : public Singleton<OutsideServices> {
public:
    OutsideServices(const Services& services, AccountSettings accounts)
        : _services(services), _accounts(std::move(accounts)) {}

    static const Services& Get() { return Instance()._services; }
    static const AccountSettings& Accounts() { return Instance()._accounts; }

private:
    Services _services;
    AccountSettings _accounts;
};
