#pragma once

// Makes a struct storable by naming its type and listing its stored members, in their stored order.
// The one list drives the binary form (nrbf.h), the JSON form and the table reader (json.h):
//
//     struct Pet {
//         std::string Name;
//         float Appetite = 1;
//         std::vector<int> Toys;
//         bool IsAwake = false;  // not listed, so not stored
//
//         RECORD_FIELDS("Pet", Name, Appetite, Toys)
//     };
//
//     auto pets = Json::Read<std::vector<Pet>>(text);
//     std::string bytes = Nrbf::Write(pets[0]);
//
// A member may be a bool, a 32- or 64-bit integer, a float, a double, a `DateTime`, a std::string, a named
// enumeration, another record, a std::vector or std::array of these, or a std::optional text, record or list.
// It is stored under its own name, less the leading underscore of a private one.
// Reading ignores members it does not know and leaves missing ones at their initial values.
#define RECORD_FIELDS(name, ...) RECORD_FIELDS_WITH_ACCESS(name, true, __VA_ARGS__)

// The same for a record that keeps its members to itself: its JSON form is an empty object.
#define RECORD_PRIVATE_FIELDS(name, ...) RECORD_FIELDS_WITH_ACCESS(name, false, __VA_ARGS__)

#define RECORD_FIELDS_WITH_ACCESS(name, isPublic, ...)           \
    template <class Visitor>                                     \
    auto VisitFields(Visitor visit) const {                      \
        return visit(name, isPublic, #__VA_ARGS__, __VA_ARGS__); \
    }

// Specialise this to store an enumeration of 32 bits under a name.
template <class Enum>
inline constexpr const char* STORED_ENUM_NAME = nullptr;
