/*
 * Builds a widget tree from JSON by recursion. loadLayout makes the root and addFile reads a file
 * into it; addChildren walks a list of items and unrolls repeats, and addItem either includes
 * another file or has addWidget make a widget, whose own children follow in the same way. A Parent
 * carries the widget to add to, the box that lengths refer to and the include depth. Wrong content
 * is thrown as an exception, and an include that fails is thrown on by the file that includes it.
 */
#include "engine/ui/Layout.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/View.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr auto kDefaultFont = "fonts/Sentence.ttf";
constexpr float kDefaultFontSize = 32;
/// Deeper than this, a layout must be including itself.
constexpr int kMaxIncludeDepth = 8;

/// Where items go.
struct Parent {
    Widget* widget;
    /// What their places and sizes refer to, in the widget's coordinates.
    Rect box;
    // How many includes lead from the loaded file to this place.
    int includeDepth = 0;
};

// The message is put together before the call, even when the condition holds.
void require(bool condition, const std::string& failure)
{
    if (!condition)
        throw std::invalid_argument(failure);
}

// Callers spell out T, since it cannot be deduced from the nested braces.
template <class T>
T choose(const std::string& word, std::initializer_list<std::pair<std::string_view, T>> choices)
{
    const auto found = std::ranges::find(choices, word, &std::pair<std::string_view, T>::first);
    require(found != choices.end(), "unknown value \"" + word + '"');
    return found->second;
}

// The kinds of item

Widget* makePanel(LayoutItem& item, Size parent)
{
    Panel* panel = Panel::create();
    // Without a size the panel covers its parent's whole box.
    panel->setContentSize(item.size("size", parent).value_or(parent));
    panel->setFill(parseColor(item.text("color", "#00000000")));
    return panel;
}

// A single number serves all four sides; otherwise the array gives left, top, right and bottom,
// and at() throws if it is too short.
ImageView::Borders readBorders(const Json& slice)
{
    const auto side = [&](std::size_t index) { return (slice.is_number() ? slice : slice.at(index)).get<float>(); };
    return {side(0), side(1), side(2), side(3)};
}

template <class T>
Widget* makePictured(LayoutItem& item, Size parent)
{
    T* view = make<T>();
    // The picture is set last, so that it is arranged once, with its size and borders already
    // known. "aspect" is asked for only beside a "size"; on its own it is refused as an unknown
    // key.
    if (auto size = item.size("size", parent)) {
        // The width grows by a multiple of the height: a size of [0, 50] with an aspect of 2 gives
        // 100 by 50.
        size->width += size->height * item.get("aspect", 0.0f);
        view->setContentSize(*size);
    }
    if (const Json* slice = item.find("slice"))
        view->setSlices(readBorders(*slice));
    if (const std::string picture = item.text("picture"); !picture.empty())
        require(view->setPicture(picture), "no picture \"" + picture + '"');
    return view;
}

Widget* makeCheckBox(LayoutItem& item, Size parent)
{
    auto* box = static_cast<CheckBox*>(makePictured<CheckBox>(item, parent));
    // Without "selected" the box keeps no picture names, and a tap leaves its picture as it is.
    if (const std::string selected = item.text("selected"); !selected.empty())
        require(box->setPictures(item.text("picture"), selected), "no picture \"" + selected + '"');
    return box;
}

Widget* makeText(LayoutItem& item, Size parent)
{
    TextStyle style{
        .font = item.text("font", kDefaultFont),
        .size = item.get("fontSize", kDefaultFontSize),
        .color = parseColor(item.text("color", "#ffffff")),
        .align =
            choose<TextAlign>(item.text("align", "center"),
                              {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}),
    };
    // The outline is an array of a colour and a width.
    if (const Json* outline = item.find("outline")) {
        style.outlineColor = parseColor(outline->at(0).get<std::string>());
        style.outline = outline->at(1).get<float>();
    }
    // Without a size the box is 0 by 0, not the parent's size as for a panel.
    Text* text = Text::create(item.text("string"), style, item.size("size", parent).value_or(Size{}));
    require(text, "no font \"" + style.font + '"');
    return text;
}

Widget* makeScrollView(LayoutItem& item, Size parent)
{
    using enum ScrollView::Direction;
    ScrollView* view = ScrollView::create();
    const Size size = item.size("size", parent).value_or(parent);
    view->setContentSize(size);
    // Shares in "inner" refer to the view itself: in a view 300 high, "200%" is 600. If it is left
    // out, there is nothing to scroll.
    view->setInnerSize(item.size("inner", size).value_or(size));
    view->setDirection(choose<ScrollView::Direction>(item.text("direction", "vertical"),
                                                     {{"horizontal", Horizontal}, {"vertical", Vertical}}));
    return view;
}

Widget* makeWidget(LayoutItem& item, Size parent)
{
    static constexpr std::pair<const char*, Widget* (*)(LayoutItem&, Size)> kKinds[] = {
        {"panel", makePanel},
        {"image", makePictured<ImageView>},
        {"button", makePictured<Button>},
        {"checkbox", makeCheckBox},
        {"text", makeText},
        {"scroll", makeScrollView},
    };
    for (const auto& [kind, makeKind] : kKinds) {
        // The first kind in the table that the item has is the one made. A second kind's key is
        // never asked for, so addItem refuses it later.
        if (item.find(kind)) {
            Widget* widget = makeKind(item, parent);
            // The value of the kind's key is the widget's name: {"button": "play"} is named
            // "play".
            widget->setName(item.text(kind));
            return widget;
        }
    }
    // This throws for a key that nothing has asked for yet, so the next line is reached only when
    // no such key is left.
    item.refuseUnknownKeys();
    throw std::invalid_argument("an item has no kind");
}

// The tree

void addChildren(LayoutItem& owner, const Parent& parent);
bool addFile(const std::string& file, const Parent& parent);

void addWidget(LayoutItem& item, Vec2 shift, const Parent& parent)
{
    Widget* widget = makeWidget(item, parent.box.size);
    widget->setPosition(parent.box.origin + item.place(parent.box.size) + shift);
    widget->setAnchor(item.pair("anchor", anchor::kCenter));
    widget->setScale(item.pair("scale", {1, 1}));
    widget->setRotation(item.get("rotation", 0.0f));
    widget->setOpacity(item.get("opacity", kOpaque));
    widget->setVisible(item.get("visible", true));
    // The default is the widget's own setting, so buttons stay touchable and panels let touches
    // through.
    widget->setTouchEnabled(item.get("touch", widget->isTouchEnabled()));
    parent.widget->addChild(widget, item.get("z", 0));

    const auto* scrollView = dynamic_cast<ScrollView*>(widget);
    // Items in a scroll view are placed in its content, not its window. With a view 300 high and
    // content of 900, the box starts at -600, so "top" comes to -600 + 900 = 300, the view's upper
    // edge.
    addChildren(item, {widget, scrollView ? scrollView->getInnerBox() : widget->getContentBox(), parent.includeDepth});
}

void addItem(LayoutItem& item, Vec2 shift, const Parent& parent)
{
    if (const std::string file = item.text("include"); !file.empty()) {
        // The loaded file has depth 0, so includes may nest eight deep. Without the limit, a file
        // that includes itself would recurse without end.
        require(parent.includeDepth < kMaxIncludeDepth, "includes itself");
        require(addFile(file, {parent.widget, parent.box, parent.includeDepth + 1}), "cannot include " + file);
    } else {
        addWidget(item, shift, parent);
    }
    // This has to come last, because a key counts as known once something has asked for it. Beside
    // "include" only "repeat" and its "step" are known.
    item.refuseUnknownKeys();
}

void addChildren(LayoutItem& owner, const Parent& parent)
{
    const Json* children = owner.find("children");
    if (!children)
        return;
    for (const Json& child : *children) {
        // The item takes over its owner's number, so "${n}" also works in the children of a
        // repeated item.
        LayoutItem item(child, owner.getNumber());
        const Json* range = item.find("repeat");
        if (!range) {
            addItem(item, {}, parent);
            continue;
        }
        const Vec2 step = item.pair("step", {});
        // Both ends count: [1, 3] makes three items, and a first above the last makes none.
        const auto [first, last] = range->get<std::pair<int, int>>();
        for (int n = first; n <= last; ++n) {
            item.setNumber(std::to_string(n));
            // The shift counts from the first number: [3, 5] with a step of [0, -40] shifts by 0,
            // -40 and -80.
            addItem(item, step * static_cast<float>(n - first), parent);
        }
    }
}

bool addFile(const std::string& file, const Parent& parent)
{
    return readJson(file, [&](const Json& json) {
        // An included file starts without a number, even inside a repeat.
        LayoutItem layout(json, {});
        // The sheets come before the children, whose pictures may be frames from them.
        for (const std::string& sheet : layout.get<std::vector<std::string>>("sheets", {}))
            require(SpriteFrameCache::get().addSheet(sheet), "no sheet \"" + sheet + '"');
        addChildren(layout, parent);
        layout.refuseUnknownKeys();
        return true;
    });
}

} // namespace

Widget* loadLayout(const std::string& file)
{
    Panel* root = Panel::create();
    // With this anchor the root's corner, not its middle, lies at its position.
    root->setAnchor(anchor::kBottomLeft);
    root->setContentSize(View::get().getSize());
    return addFile(file, {root, root->getContentBox()}) ? root : nullptr;
}

} // namespace engine
