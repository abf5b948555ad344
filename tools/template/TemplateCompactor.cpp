#include "TemplateCompactor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "JsonLayout.h"
#include "TreeDiff.h"
#include "engine/assets/BindByPath.h"
#include "engine/assets/CompactForm.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldJson.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/JsonDepth.h"
#include "engine/reflect/TypeTraits.h"

namespace gc_template {

using eng::CompactForm;
using eng::reflect::FieldDesc;
using eng::reflect::Kind;
using eng::reflect::TypeDesc;
using nlohmann::ordered_json;

namespace {

const eng::ComponentType* TypeOf(const ordered_json& slot) {
    auto it = slot.find("type");
    if (it == slot.end() || !it->is_string()) return nullptr;
    return eng::ComponentRegistry::Instance().Find(it->get_ref<const std::string&>());
}

// Whether values of the type are compared as written: references (whose targets only a live tree knows), and
// kinds the field writer cannot write.
bool ComparedAsWritten(const TypeDesc& t, int depth = 0) {
    if (depth > 8) return true;
    switch (t.kind) {
    case Kind::ObjectRef:
    case Kind::ComponentRef:
    case Kind::Custom:
        return true;
    case Kind::List:
    case Kind::Array:
    case Kind::Set:
    case Kind::Dictionary:
        return ComparedAsWritten(*t.element, depth + 1);
    case Kind::Record:
    case Kind::RecordPtr:
        return std::any_of(t.Record().Fields().begin(), t.Record().Fields().end(),
                           [&](const FieldDesc& f) { return ComparedAsWritten(*f.type, depth + 1); });
    default:
        return false;
    }
}

bool HasCustom(const TypeDesc& t, int depth = 0) {
    if (depth > 8 || t.kind == Kind::Custom) return true;
    if (t.element && HasCustom(*t.element, depth + 1)) return true;
    if (t.kind == Kind::Record || t.kind == Kind::RecordPtr)
        return std::any_of(t.Record().Fields().begin(), t.Record().Fields().end(),
                           [&](const FieldDesc& f) { return HasCustom(*f.type, depth + 1); });
    return false;
}

// Field values as their field reads them, so that two ways of writing one value compare equal ([1, 1, 1] and
// [1, 1, 1, 1] for a colour, "middlecenter" and "MiddleCenter" for an enumeration).
class FieldValues {
public:
    // The value read and written back; nullopt when it does not fit the field (then it equals nothing).
    std::optional<ordered_json> Canonical(const eng::ComponentType& type, const FieldDesc& field,
                                          const ordered_json& value) const {
        if (ComparedAsWritten(*field.type)) return value;
        std::unique_ptr<eng::Component> scratch = type.create();
        void* address = field.Address(type.RecordAddress(*scratch));
        eng::FieldJson::Context ctx;
        ctx.quietValues = true;
        if (!eng::FieldJson::ReadValue(*field.type, address, value, ctx)) return std::nullopt;
        ordered_json out;
        eng::FieldJson::WriteValue(*field.type, address, out, ctx);
        return out;
    }

    // The field's default, written; nullopt for kinds that cannot be written.
    const std::optional<ordered_json>& Default(const eng::ComponentType& type, const FieldDesc& field) {
        auto [it, added] = defaults_.try_emplace({&type, &field});
        if (added && !HasCustom(*field.type)) {
            std::unique_ptr<eng::Component> scratch = type.create();
            eng::FieldJson::Context ctx;
            ordered_json out;
            eng::FieldJson::WriteValue(*field.type, field.Address(type.RecordAddress(*scratch)), out, ctx);
            it->second = std::move(out);
        }
        return it->second;
    }

    bool IsDefault(const eng::ComponentType& type, const FieldDesc& field, const ordered_json& value) {
        const auto& d = Default(type, field);
        const auto c = Canonical(type, field, value);
        return d && c && *c == *d;
    }

    // Whether two values of a field are the same; nullptr stands for a value left out.
    bool Same(const eng::ComponentType& type, const FieldDesc& field, const ordered_json* a, const ordered_json* b) {
        const auto& d = Default(type, field);
        const auto ca = a ? Canonical(type, field, *a) : d;
        const auto cb = b ? Canonical(type, field, *b) : d;
        return ca && cb && *ca == *cb;
    }

private:
    std::map<std::pair<const eng::ComponentType*, const FieldDesc*>, std::optional<ordered_json>> defaults_;
};

// A number as short as it reads: integral values as integers, others as the shortest decimal of the float.
ordered_json Number(float f) {
    if (std::isfinite(f) && std::floor(f) == f && std::fabs(f) < 1e7f) return static_cast<std::int64_t>(f);
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof(buf), f);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

template <class T> std::optional<T> Read(const ordered_json& value, T fallback) {
    eng::FieldJson::Context ctx;
    ctx.quietValues = true;
    T out = fallback;
    if (!eng::FieldJson::ReadValue(eng::reflect::TypeOf<T>(), &out, value, ctx)) return std::nullopt;
    return out;
}

bool Exactly(eng::Vector2 a, eng::Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

// A layer value as a number; 0 when left out, -1 when it names no layer.
int LayerOf(const ordered_json& object) {
    auto it = object.find("layer");
    if (it == object.end()) return 0;
    if (it->is_number_integer()) {
        const auto layer = it->get<std::int64_t>();
        return layer >= 0 && layer < eng::Layers::kCount ? static_cast<int>(layer) : -1;
    }
    return it->is_string() ? eng::Layers::FromName(it->get_ref<const std::string&>()) : -1;
}

// A slot the compact form can take apart: a type, enabled, fields in an object, nothing else.
bool IsPlainSlot(const ordered_json& slot) {
    if (!slot.is_object() || !slot.contains("type") || !slot["type"].is_string()) return false;
    for (auto it = slot.begin(); it != slot.end(); ++it) {
        if (it.key() == "type") continue;
        if (it.key() == "enabled" && *it == true) continue;
        if (it.key() == "fields" && it->is_object()) continue;
        return false;
    }
    return true;
}

const ordered_json& FieldsOf(const ordered_json& slot) {
    static const ordered_json none = ordered_json::object();
    auto it = slot.find("fields");
    return it != slot.end() && it->is_object() ? *it : none;
}

std::string ChildPath(const std::string& parent, const ordered_json& child) {
    std::string name = "GameObject";
    if (child.is_object())
        if (auto it = child.find("name"); it != child.end() && it->is_string()) name = it->get<std::string>();
    return parent.empty() ? name : parent + "/" + name;
}

ordered_json Ref(const std::string& path, std::string_view component) {
    ordered_json ref = ordered_json::object();
    ref["ref"] = path;
    ref["component"] = component;
    return ref;
}

bool IsObjectKey(std::string_view key) {
    return key == "name" || key == "active" || key == "layer" || key == "tag" || key == "position" ||
           key == "rotation" || key == "scale" || key == "components" || key == "children";
}

class Compactor {
public:
    ordered_json Object(const ordered_json& o, const std::string& path) {
        if (!o.is_object()) return o;
        ordered_json out = OwnKeys(o);
        const auto components = o.find("components");
        const auto children = o.find("children");
        const bool hasComponents = components != o.end() && components->is_array();
        std::optional<ordered_json> rect;
        if (hasComponents && !components->empty()) rect = RectOf(components->front());
        const int layer = LayerOf(o);
        const int ui = eng::Layers::FromName("UI");
        if (rect ? layer != ui : layer != 0) out["layer"] = o.contains("layer") ? o["layer"] : ordered_json(0);
        if (!rect) {
            if (hasComponents && !components->empty()) out["components"] = Slots(*components, 0);
            if (components != o.end() && !hasComponents) out["components"] = *components;
            if (children != o.end()) out["children"] = Children(*children, path);
            return out;
        }

        out["rect"] = *rect;
        ordered_json kids = children != o.end() ? Children(*children, path) : ordered_json::array();
        for (const CompactForm::Widget* w : WidgetsByComponentCount())
            if (auto c = WithWidget(*w, o, out, *components, kids, path)) return *c;
        if (components->size() > 1) out["components"] = Slots(*components, 1);
        if (children != o.end()) out["children"] = std::move(kids);
        return out;
    }

private:
    // name (kept even at its default: a template's root needs one), active, tag, placement and keys the format
    // does not know, which the loader will warn about as before.
    ordered_json OwnKeys(const ordered_json& o) {
        ordered_json out = ordered_json::object();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const std::string& key = it.key();
            if (key == "active" && *it == true) continue;
            if (key == "tag" && *it == "Untagged") continue;
            if (key == "position" || key == "rotation") {
                if (auto v = Read<eng::Vector3>(*it, {}); v && v->x == 0 && v->y == 0 && v->z == 0) continue;
            }
            if (key == "scale") {
                if (auto v = Read<eng::Vector3>(*it, {1, 1, 1}); v && v->x == 1 && v->y == 1 && v->z == 1) continue;
            }
            if (key == "layer" || key == "components" || key == "children") continue;
            out[key] = *it;
        }
        return out;
    }

    // The "rect" of a RectTransform slot; nullopt when the slot is something else or holds what "rect" cannot say.
    std::optional<ordered_json> RectOf(const ordered_json& slot) {
        if (!IsPlainSlot(slot) || slot["type"] != "RectTransform") return std::nullopt;
        eng::Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, position{}, size{100, 100};
        const std::pair<std::string_view, eng::Vector2*> names[] = {{"anchorMin", &anchorMin},
                                                                    {"anchorMax", &anchorMax},
                                                                    {"pivot", &pivot},
                                                                    {"anchoredPosition", &position},
                                                                    {"sizeDelta", &size}};
        const ordered_json& fields = FieldsOf(slot);
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            auto named = std::find_if(std::begin(names), std::end(names), [&](auto& n) { return n.first == it.key(); });
            if (named == std::end(names)) return std::nullopt;
            auto value = Read<eng::Vector2>(*it, *named->second);
            if (!value) return std::nullopt;
            *named->second = *value;
        }
        const eng::Vector2 centre{0.5f, 0.5f};
        const bool pivotAtCentre = Exactly(pivot, centre);
        if (pivotAtCentre && Exactly(anchorMin, {0, 0}) && Exactly(anchorMax, {1, 1}) && Exactly(position, {0, 0}) &&
            Exactly(size, {0, 0}))
            return "fill";
        ordered_json out = ordered_json::array();
        auto add = [&](eng::Vector2 v) {
            out.push_back(Number(v.x));
            out.push_back(Number(v.y));
        };
        const bool anchorsAtCentre = Exactly(anchorMin, centre) && Exactly(anchorMax, centre);
        if (!anchorsAtCentre || !pivotAtCentre) {
            add(anchorMin);
            add(anchorMax);
        }
        add(position);
        add(size);
        if (!pivotAtCentre) add(pivot);
        return out;
    }

    ordered_json Slots(const ordered_json& components, std::size_t from) {
        ordered_json out = ordered_json::array();
        for (std::size_t i = from; i < components.size(); ++i)
            out.push_back(Slot(components[i]));
        return out;
    }

    ordered_json Slot(const ordered_json& slot) {
        if (!slot.is_object()) return slot;
        ordered_json out = ordered_json::object();
        for (auto it = slot.begin(); it != slot.end(); ++it) {
            if (it.key() == "enabled" && *it == true) continue;
            if (it.key() == "fields" && it->is_object()) {
                ordered_json fields = Fields(TypeOf(slot), *it);
                if (!fields.empty()) out["fields"] = std::move(fields);
                continue;
            }
            out[it.key()] = *it;
        }
        return out;
    }

    // The fields without those at their defaults (all kept for a type the registry does not know).
    ordered_json Fields(const eng::ComponentType* type, const ordered_json& fields) {
        if (!type || !type->record) return fields;
        ordered_json out = ordered_json::object();
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const FieldDesc* f = type->record->Find(it.key());
            if (f && !f->NotMapped() && values_.IsDefault(*type, *f, *it)) continue;
            out[it.key()] = *it;
        }
        return out;
    }

    ordered_json Children(const ordered_json& children, const std::string& path) {
        if (!children.is_array()) return children;
        ordered_json out = ordered_json::array();
        for (const ordered_json& child : children)
            out.push_back(Object(child, ChildPath(path, child)));
        return out;
    }

    static std::vector<const CompactForm::Widget*> WidgetsByComponentCount() {
        std::vector<const CompactForm::Widget*> out;
        for (const CompactForm::Widget& w : CompactForm::Widgets())
            out.push_back(&w);
        std::stable_sort(out.begin(), out.end(),
                         [](auto* a, auto* b) { return a->components.size() > b->components.size(); });
        return out;
    }

    // The object written with the widget, when the widget's components follow its RectTransform and some choice of
    // the children it makes expands to the same objects.
    std::optional<ordered_json> WithWidget(const CompactForm::Widget& w, const ordered_json& original,
                                           const ordered_json& head, const ordered_json& components,
                                           const ordered_json& kids, const std::string& path) {
        const std::size_t count = w.components.size();
        if (components.size() < 1 + count) return std::nullopt;
        ordered_json settings = ordered_json::object();
        for (std::size_t i = 0; i < count; ++i) {
            const ordered_json& slot = components[1 + i];
            if (!IsPlainSlot(slot) || slot["type"] != w.components[i]) return std::nullopt;
            const ordered_json fields = Fields(TypeOf(slot), FieldsOf(slot));
            for (auto it = fields.begin(); it != fields.end(); ++it) {
                if (settings.contains(it.key())) return std::nullopt; // two components with one field name
                settings[it.key()] = *it;
            }
        }
        const std::string base = w.scrolls ? path + (path.empty() ? "" : "/") + "Viewport" : path;
        if (w.scrolls) settings.erase(ImpliedRef(settings, "viewport", Ref(base, "RectTransform")));
        // The children the widget might have made: for a scrolling widget the content in the first child (its
        // viewport, compared whole when the candidate is checked); else each child the widget makes, taken or not.
        std::vector<std::vector<std::pair<const CompactForm::WidgetChild*, ordered_json>>> choices{{}};
        std::size_t consumed = 0;
        if (w.scrolls) {
            if (kids.empty() || !kids[0].is_object() || !kids[0].contains("children") ||
                kids[0]["children"].size() != 1)
                return std::nullopt;
            choices[0].emplace_back(&w.children.front(), kids[0]["children"][0]);
            consumed = 1;
        } else {
            for (const CompactForm::WidgetChild& c : w.children) {
                std::vector<std::vector<std::pair<const CompactForm::WidgetChild*, ordered_json>>> next;
                // Taking a child comes first: a widget that makes its own children says more than one that does not.
                // A child is taken for the widget when it has the name the widget would give it, or when it is the
                // object's last child; a list cell's first text is not its label.
                for (auto& choice : choices) {
                    const std::size_t at = choice.size();
                    if (at < kids.size() &&
                        (c.always || at + 1 == kids.size() || kids[at].value("name", ordered_json()) == c.name)) {
                        auto taken = choice;
                        taken.emplace_back(&c, kids[at]);
                        next.push_back(std::move(taken));
                    }
                    if (!c.always) next.push_back(choice);
                }
                choices = std::move(next);
            }
        }
        for (const auto& choice : choices) {
            ordered_json value = settings;
            for (const auto& [c, kid] : choice) {
                if (!c->field.empty())
                    value.erase(ImpliedRef(value, c->field, Ref(ChildPath(base, kid), c->fieldComponent)));
                ordered_json given = Relative(kid, *c);
                if (!(c->always && given.is_object() && given.empty()))
                    value[std::string(c->setting)] = std::move(given);
            }
            ordered_json candidate = head;
            candidate[std::string(w.key)] = Shorten(w, std::move(value));
            if (components.size() > 1 + count) candidate["components"] = Slots(components, 1 + count);
            const std::size_t taken = w.scrolls ? consumed : choice.size();
            if (kids.size() > taken)
                candidate["children"] = ordered_json(kids.begin() + static_cast<long>(taken), kids.end());
            if (SameObject(CompactForm::ExpandTree(candidate, path, [](std::string_view) {}), original))
                return candidate;
        }
        return std::nullopt;
    }

    // The key of a setting that is the reference the widget would set anyway ("" when it is not).
    static std::string ImpliedRef(const ordered_json& settings, std::string_view field, const ordered_json& ref) {
        auto it = settings.find(field);
        return it != settings.end() && *it == ref ? std::string(field) : std::string();
    }

    // A child a widget makes, relative to what the widget gives it anyway: its default name, rectangle and widget
    // left out, and reduced to the text of its widget when nothing else is left.
    static ordered_json Relative(const ordered_json& kid, const CompactForm::WidgetChild& c) {
        ordered_json rel = kid;
        if (!rel.is_object()) return rel;
        if (rel.value("name", ordered_json()) == c.name) rel.erase("name");
        const ordered_json fill = ordered_json(std::array<int, 8>{0, 0, 1, 1, 0, 0, 0, 0});
        const ordered_json rect = ordered_json(c.rect) == fill ? ordered_json("fill") : ordered_json(c.rect);
        if (rel.value("rect", ordered_json()) == rect) rel.erase("rect");
        if (!c.widget.empty()) {
            const std::string widget(c.widget);
            if (rel.contains(widget) && rel[widget].is_object() && rel[widget].empty()) rel.erase(widget);
            if (rel.size() == 1 && rel.contains(widget) && rel[widget].is_string()) return rel[widget];
        }
        return rel;
    }

    // The widget's value in its shortest form: a text where a text says it all.
    static ordered_json Shorten(const CompactForm::Widget& w, ordered_json value) {
        if (w.plainText == "axes") {
            if (value.empty()) return "both";
            if (value.size() == 1 && value.value("horizontal", ordered_json()) == false) return "vertical";
            if (value.size() == 1 && value.value("vertical", ordered_json()) == false) return "horizontal";
            return value;
        }
        const std::string plain(w.plainText);
        if (value.size() == 1 && value.contains(plain) && value[plain].is_string()) return value[plain];
        return value;
    }

    // Whether two objects in the full form make the same tree: keys compared by what they mean, fields by what
    // their field reads.
    bool SameObject(const ordered_json& a, const ordered_json& b) {
        if (!a.is_object() || !b.is_object()) return a == b;
        if (a.value("name", ordered_json("GameObject")) != b.value("name", ordered_json("GameObject")) ||
            a.value("active", ordered_json(true)) != b.value("active", ordered_json(true)) ||
            a.value("tag", ordered_json("Untagged")) != b.value("tag", ordered_json("Untagged")) ||
            LayerOf(a) != LayerOf(b))
            return false;
        for (const char* key : {"position", "rotation", "scale"}) {
            const eng::Vector3 fallback = std::string_view(key) == "scale" ? eng::Vector3{1, 1, 1} : eng::Vector3{};
            auto va = a.contains(key) ? Read<eng::Vector3>(a[key], fallback) : fallback;
            auto vb = b.contains(key) ? Read<eng::Vector3>(b[key], fallback) : fallback;
            if (!va || !vb || va->x != vb->x || va->y != vb->y || va->z != vb->z) return false;
        }
        for (const ordered_json* side : {&a, &b})
            for (auto it = side->begin(); it != side->end(); ++it)
                if (!IsObjectKey(it.key()) && a.value(it.key(), ordered_json()) != b.value(it.key(), ordered_json()))
                    return false;
        const ordered_json none = ordered_json::array();
        const ordered_json& ca = a.contains("components") ? a["components"] : none;
        const ordered_json& cb = b.contains("components") ? b["components"] : none;
        if (!ca.is_array() || !cb.is_array() || ca.size() != cb.size()) return ca == cb;
        for (std::size_t i = 0; i < ca.size(); ++i)
            if (!SameSlot(ca[i], cb[i])) return false;
        const ordered_json& ka = a.contains("children") ? a["children"] : none;
        const ordered_json& kb = b.contains("children") ? b["children"] : none;
        if (!ka.is_array() || !kb.is_array() || ka.size() != kb.size()) return ka == kb;
        for (std::size_t i = 0; i < ka.size(); ++i)
            if (!SameObject(ka[i], kb[i])) return false;
        return true;
    }

    bool SameSlot(const ordered_json& a, const ordered_json& b) {
        if (!IsPlainSlot(a) || !IsPlainSlot(b)) return a == b;
        if (a["type"] != b["type"]) return false;
        const ordered_json& fa = FieldsOf(a);
        const ordered_json& fb = FieldsOf(b);
        const eng::ComponentType* type = TypeOf(a);
        if (!type || !type->record) return fa == fb;
        for (const ordered_json* side : {&fa, &fb})
            for (auto it = side->begin(); it != side->end(); ++it) {
                const auto ia = fa.find(it.key());
                const auto ib = fb.find(it.key());
                const ordered_json* va = ia != fa.end() ? &*ia : nullptr;
                const ordered_json* vb = ib != fb.end() ? &*ib : nullptr;
                const FieldDesc* f = type->record->Find(it.key());
                if (f && !f->NotMapped() ? !values_.Same(*type, *f, va, vb) : !(va && vb && *va == *vb)) return false;
            }
        return true;
    }

    FieldValues values_;
};

bool IsScene(const ordered_json& doc) {
    return doc.contains("objects") || doc.contains("builder");
}

bool AnyBindsByPath(const ordered_json& o, int depth = 0) {
    if (depth > 200) return false;
    if (o.is_array())
        return std::any_of(o.begin(), o.end(), [&](const ordered_json& e) { return AnyBindsByPath(e, depth + 1); });
    if (!o.is_object()) return false;
    if (auto it = o.find("components"); it != o.end() && it->is_array())
        for (const ordered_json& slot : *it)
            if (const eng::ComponentType* type = TypeOf(slot); type && type->bindsByPath) return true;
    for (const char* key : {"children", "objects"})
        if (auto it = o.find(key); it != o.end() && AnyBindsByPath(*it, depth + 1)) return true;
    return false;
}

// Leaves out, from a root object in the full form and its counterpart in a copy of the document, each reference
// field of a component that binds by name when the binding would set it to the same object or component. Only on an
// active root: its components wake, and so bind, before the copy is handed out and before anything below it wakes.
// Below the root an object may be hidden by an owner's Awake before its own (a list's cell template, a sub-panel
// shown later), and then its owner reads the reference before it is bound, so references there stay. The copy's
// components are matched to the slots by type, in the order of that type on the object.
void LeaveOutBoundReferences(ordered_json& o, eng::GameObject& live) {
    if (!o.is_object() || o.value("active", ordered_json(true)) == false) return;
    auto& registry = eng::ComponentRegistry::Instance();
    auto components = o.find("components");
    if (components != o.end() && components->is_array()) {
        std::map<const eng::ComponentType*, std::size_t> seen;
        for (eng::Component* c : live.AllComponents()) {
            const eng::ComponentType* type = registry.TypeOf(*c);
            if (!type) continue;
            const std::size_t ordinal = seen[type]++;
            if (!type->bindsByPath || !type->record) continue;
            ordered_json* slot = nullptr;
            std::size_t found = 0;
            for (ordered_json& candidate : *components)
                if (TypeOf(candidate) == type && found++ == ordinal) {
                    slot = &candidate;
                    break;
                }
            if (!slot || !slot->contains("fields") || !(*slot)["fields"].is_object()) continue;
            ordered_json& fields = (*slot)["fields"];
            for (const FieldDesc& f : type->record->Fields()) {
                if (f.type->kind != Kind::ObjectRef && f.type->kind != Kind::ComponentRef) continue;
                auto* held = static_cast<eng::Object*>(f.type->ref->get(f.Address(type->RecordAddress(*c))));
                if (held && eng::PathTarget(*c, f) == held) fields.erase(std::string(f.name));
            }
        }
    }
}

// The full-form document without the references that binding by name sets anyway (those of components whose type
// binds by path), found on a copy of the document made under an inactive object of the current engine. A document
// with problems of its own is left as it is.
void LeaveOutBoundReferences(ordered_json& full) {
    if (!AnyBindsByPath(full)) return;
    const bool scene = IsScene(full);
    const auto t = eng::Template::FromJson(AsTemplate(full), "compaction", eng::AssetType::Template);
    if (!t || t->ErrorCount() > 0) return;
    eng::GameObject* holder = eng::GameObject::Create("Compaction");
    holder->SetActive(false);
    eng::GameObject* copy = eng::Instantiate(*t, holder);
    if (!scene) {
        LeaveOutBoundReferences(full, *copy);
    } else if (auto objects = full.find("objects"); objects != full.end() && objects->is_array()) {
        for (std::size_t i = 0; i < objects->size() && i < copy->ChildCount(); ++i)
            LeaveOutBoundReferences((*objects)[i], *copy->Child(i));
    }
    eng::Engine::Current().DestroyImmediate(holder);
}

} // namespace

ordered_json CompactDocument(const ordered_json& document) {
    ordered_json full = CompactForm::ExpandDocument(document, [](std::string_view) {});
    LeaveOutBoundReferences(full);
    Compactor compactor;
    if (!full.is_object() || !IsScene(full)) return compactor.Object(full, "");
    ordered_json out = ordered_json::object();
    for (auto it = full.begin(); it != full.end(); ++it) {
        if (it.key() != "objects" || !it->is_array()) {
            out[it.key()] = *it;
            continue;
        }
        ordered_json& roots = out["objects"] = ordered_json::array();
        for (const ordered_json& root : *it)
            roots.push_back(compactor.Object(root, ChildPath("", root)));
    }
    return out;
}

Conversion ConvertText(std::string_view text, std::string_view name) {
    Conversion result;
    bool tooDeep = false;
    const ordered_json doc = eng::reflect::JsonDepth::Parse(text, &tooDeep);
    if (doc.is_discarded()) {
        result.problems.push_back(tooDeep ? "nested too deeply" : "not valid JSON");
        return result;
    }
    const bool scene = doc.is_object() && IsScene(doc);
    const bool object =
        doc.is_object() && (doc.contains("name") || doc.contains("components") || doc.contains("children"));
    if (!scene && !object) return result;
    result.isTemplate = true;
    const auto type = scene ? eng::AssetType::Scene : eng::AssetType::Template;

    eng::log::Capture log;
    auto problemsSince = [&](std::size_t from) {
        const auto entries = log.Entries();
        for (std::size_t i = from; i < entries.size(); ++i)
            if (entries[i].level >= eng::log::Level::Warning &&
                entries[i].message.find("is not registered; kept as a missing slot") == std::string::npos)
                result.problems.push_back(entries[i].message);
        return entries.size();
    };
    const auto original = eng::Template::FromJson(doc, std::string(name), type);
    std::size_t seen = problemsSince(0);
    if (!original || original->ErrorCount() > 0) {
        result.problems.insert(result.problems.begin(), "the document has problems of its own; it is not converted");
        return result;
    }
    for (const std::string& missing : original->MissingTypes())
        if (std::find(result.unknownTypes.begin(), result.unknownTypes.end(), missing) == result.unknownTypes.end())
            result.unknownTypes.push_back(missing);

    result.text = Layout(CompactDocument(doc));
    const ordered_json compact = eng::reflect::JsonDepth::Parse(result.text);
    const auto reread = eng::Template::FromJson(compact, std::string(name), type);
    problemsSince(seen);
    if (!reread || reread->ErrorCount() > 0) result.problems.push_back("the compact form has problems");
    if (auto difference = DocumentDifference(doc, compact))
        result.problems.push_back(fmt::format("the compact form makes another tree: {}", *difference));
    result.ok = result.problems.empty();
    if (!result.ok) result.text.clear();
    return result;
}

} // namespace gc_template
