#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

/// Meshes, textures, materials and clips: made on first use and kept from scene to scene.
class Assets {
public:
    /// The asset of this name and type; `make` returns it by value, and runs only the first time.
    template <class Make>
    auto Get(std::string_view name, Make make) {
        using T = decltype(make());
        auto& shelf = shelves[typeid(T)];
        auto found = shelf.find(name);
        if (found == shelf.end()) found = shelf.emplace(name, std::make_shared<T>(make())).first;
        return std::static_pointer_cast<T>(found->second);
    }

private:
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> shelves;
};
