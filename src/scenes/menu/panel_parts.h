#pragma once

#include "scenes/widgets.h"

/// What the menu's panels are made of.
namespace zorbel {

class ListPanel;
class MessageDialog;
class ScrollView;

/// Gives a panel the sheet that holds all it shows, and the animator that slides that in, and out again
/// when the bool `slideOutFlag` is set. Nothing beneath the panel can be pressed.
Node& addSlidingSheet(Node& panel, std::string_view slideOutFlag);
/// That sheet; its opacity tells how far in it is.
Node& sheetOf(const Node& panel);

/// A scroll view with a bar at its right edge, and an empty content that hangs from its top.
ScrollView& addScrollView(Node& parent, std::string_view name);

/// The frame of a list panel: a back button, a heading and the balance above a scroll view.
struct ListFrame {
    Node& sheet;
    Button& back;
    Text& heading;
    Node& content;
};
ListFrame addListFrame(ListPanel& list, std::string_view heading, std::string_view backButtonName);

/// Makes a list's back button the kind T, which closes `panel` through `pressed`.
template <class T>
T& wireBackButton(const ListFrame& frame, Node& panel, void (T::*pressed)()) {
    auto& house = frame.back.node().add<T>();
    house.panel = panel;
    frame.back.bind(house, pressed);
    return house;
}

/// Stacks a list's rows.
void stackRows(Node& content, float spacing);

/// Darkens the whole screen, wherever its parent lies, and takes every press.
Node& addShade(Node& parent);
/// A panel of glass that hides what lies beneath it.
Node& addDialogCard(Node& parent, std::string_view name);

/// A message, hidden until it is shown.
MessageDialog& addMessageDialog(Node& sheet);

}  // namespace zorbel
