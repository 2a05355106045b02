#!/usr/bin/env python3
"""Writes assets/prefabs/ui/Interface.json, assets/prefabs/ui/Ads.json, assets/prefabs/ui/ScreenshotNote.json,
assets/scenes/StartUp.json and assets/scenes/InterfaceLab.json.

Run from anywhere: python3 tools/uilayout/uilayout.py. The committed files are its output, so change the layout
here and run it again. English captions come from data/Velmora_en.json, so scenes without a localisation table
still read.
"""
import json
import math
import os
import re

MAIN = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

CREAM = [1.0, 0.957, 0.871, 1]
INK = [0.024, 0.043, 0.094, 1]
GOLD = [1.0, 0.839, 0.361, 1]
MINT = [0.286, 0.847, 0.557, 1]
DIM = [0.024, 0.043, 0.094, 0.72]
LABEL = [0.85, 0.9, 1.0, 1]
HOLD_OFF = [0.024, 0.043, 0.094, 0.62]

# Latin buttons: at rest the face sits above the picture's centre by 10 of 160 px.
def face_lift(h):
    return round(10 * h / 160)


def rt(amin=(0.5, 0.5), amax=None, pivot=None, pos=(0, 0), size=(100, 100)):
    amax = amax if amax is not None else amin
    pivot = pivot if pivot is not None else amin
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(left=0, right=0, top=0, bottom=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [(left - right) / 2, (bottom - top) / 2], "sizeDelta": [-(left + right), -(top + bottom)]}


def top(x, y, w, h):
    """A rectangle hung from the top centre of its parent, y measured downwards to its top edge."""
    return rt((0.5, 1), pivot=(0.5, 1), pos=(x, -y), size=(w, h))


def obj(name, comps, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def image(sprite=None, color=None, raycast=True, **kw):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = "sprites/" + sprite + ".png"
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    c.update(kw)
    return c


def text(value="", size=44, align="MiddleCenter", color=CREAM, best_fit=True, **kw):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color}
    if best_fit:
        c.update({"bestFit": True, "minSize": 18, "maxSize": size})
    c.update(kw)
    return c


CAPTIONS = {}
ENGLISH = {item["key"]: item["value"]
           for item in json.load(open(os.path.join(MAIN, "data", "Velmora_en.json"), encoding="utf-8"))["items"]}


def caption(key):
    CAPTIONS.setdefault(key, None)
    return {"type": "LocalizedText", "key": key}


def captioned(rect, key, size, align="MiddleCenter", color=CREAM):
    """A text that shows the caption of key, in English where no localisation table exists."""
    return [rect, text(ENGLISH[key], size, align, color), caption(key)]


def label(name, key, rect, size=44, align="MiddleCenter", color=CREAM):
    return obj(name, captioned(rect, key, size, align, color))


def listener(target, component, method, arg=None):
    b = {"target": target, "component": component, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def wide_button(name, rect, key, on_click=None, alt=False, icon=None):
    """A wide button with a caption (and an icon on its left) lifted onto the button's face."""
    w, h = rect["sizeDelta"]
    sprite = "button_wide_alt_normal" if alt else "button_wide_normal"
    comps = [rect, image(sprite), {"type": "Button"}]
    if on_click:
        comps[2]["onClick"] = on_click
    lift = face_lift(h)
    kids = []
    pad = 24
    if icon:
        s = round(h * 0.5)
        kids.append(obj("Icon", [rt((0, 0.5), pivot=(0, 0.5), pos=(pad + 8, lift), size=(s, s)),
                                 image("icon_" + icon, INK if not alt else CREAM, raycast=False)]))
        pad += s + 8
    kids.append(obj("Label", captioned(stretch(left=pad, right=24, top=14 - lift, bottom=22 + lift), key,
                                       round(h * 0.36), "MiddleCenter", INK if not alt else CREAM)))
    return obj(name, comps, kids)


def square_button(name, rect, icon, on_click=None, hold=None):
    w, h = rect["sizeDelta"]
    comps = [rect, image("button_square_normal")]
    if hold:
        comps.append({"type": "HoldButton", "buttonName": hold})
    else:
        b = {"type": "Button"}
        if on_click:
            b["onClick"] = on_click
        comps.append(b)
    s = round(w * 0.62)
    return obj(name, comps, [obj("Icon", [rt(pos=(0, face_lift(h)), size=(s, s)), image("icon_" + icon, raycast=False)])])


# Panels hang a little below the screen's middle, so that on a landscape screen they clear the counters' row.
PANEL_DROP = 62


def panel(size, children, sprite="panel_menu"):
    return obj("Panel", [rt(pos=(0, -PANEL_DROP), size=size), image(sprite)], children)


def menu(name, menu_comp, size, children, sprite="panel_menu", extra=None, active=False):
    """A modal menu: a dimmed full-screen backdrop that takes every press, and its panel in the middle."""
    comps = [stretch(), image(color=DIM), menu_comp] + (extra or [])
    return obj(name, comps, [panel(size, children, sprite)], active)


# ---------------------------------------------------------------- levels

def level_templates():
    """The manager's template list as the game scene gives it, else the sorted level files."""
    brannock = os.path.join(MAIN, "assets/scenes/Brannock.json")
    paths = []
    if os.path.exists(brannock):
        scene = json.load(open(brannock))
        for o in scene["objects"]:
            for c in o.get("components", []):
                if c.get("type") == "RudeRuruManager" and "dcsTempalteList" in c:
                    paths = c["dcsTempalteList"]
    if not paths:
        paths = ["prefabs/levels/" + f for f in sorted(os.listdir(os.path.join(MAIN, "assets/prefabs/levels")))]
    names = []
    for p in paths:
        data = json.load(open(os.path.join(MAIN, "assets", p)))
        found = []

        def walk(node):
            for c in node.get("components", []):
                if c.get("type") == "DropperContainerSet":
                    found.append(c["nameID"])
            for k in node.get("children", []):
                walk(k)
        walk(data["root"])
        names.append(found[0])
    return paths, names


# ---------------------------------------------------------------- in-play display

DIGIT_SPRITES = ["sprites/digit_%d.png" % d for d in range(10)]


def digit_counter(name, key, digits, color, fit=False):
    """One cell of the counters grid: a caption over a row of digit pictures, ones digit rightmost.

    A fitted counter shows no leading zeros and keeps its shown digits centred, shrinking them to the cell's
    width when a long number needs it.
    """
    dw, dh = 40, 60
    row = []
    for k in range(digits):
        x = (digits - 1 - k) * dw - (digits - 1) * dw / 2
        row.append(obj("D%d" % k, [rt(pos=(x, 0), size=(dw, dh)), image("digit_0", color, raycast=False)]))
    counter = {"type": "DigitCounter", "numberOfDigits": digits, "groupPanel": "Digits",
               "imgDigits": ["Digits/D%d" % k for k in range(digits)], "sprDigitTemplates": DIGIT_SPRITES}
    if fit:
        counter["hideHigherDigitsWhenNotUsed"] = True
        digits_panel = obj("Digits", [rt((0, 0), (1, 0), (0.5, 0), (0, 12), (-24, dh)),
                                      {"type": "DigitRowLayout", "counter": "", "digitSize": [dw, dh]}], row)
    else:
        digits_panel = obj("Digits", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 12), size=(digits * dw, dh))], row)
    comps = [rt(), image("panel_counter", raycast=False), counter]
    # groupPanel, imgDigits and the row's counter resolve from the prefab root, so they are rewritten below
    # with the full path.
    return obj(name, comps, [
        obj("Caption", captioned(rt((0, 1), (1, 1), (0.5, 1), (0, -6), (-20, 40)), key, 28, "MiddleCenter", LABEL)),
        digits_panel,
    ])


def fix_paths(node, prefix):
    """Turns the paths of a node's own references into paths from the prefab root."""
    for c in node["components"]:
        if c["type"] == "DigitCounter":
            c["groupPanel"] = prefix + "/" + c["groupPanel"]
            c["imgDigits"] = [prefix + "/" + p for p in c["imgDigits"]]
    for child in node.get("children", []):
        for c in child.get("components", []):
            if c["type"] == "DigitRowLayout":
                c["counter"] = prefix


COUNTER_CELL_WIDTH = 230


def counters():
    cells = [
        # The game's total has no cap: ten digits hold every total a whole number can count.
        ("AccumulatedBalls", "COUNTER_ACCUMULATED_BALLS", 10, GOLD, True),
        ("BallsDropped", "COUNTER_BALLS_DROPPED", 3, CREAM),
        ("BallsCollected", "COUNTER_BALLS_COLLECTED", 3, MINT),
        ("BallsDetained", "COUNTER_BALLS_DETAINED", 3, CREAM),
        ("BallCount", "COUNTER_BALLS_LEFT", 3, [1.0, 0.92156863, 0.015686275, 1]),
        ("ShakeCount", "COUNTER_SHAKES_LEFT", 4, [0, 1, 1, 1]),
    ]
    grid_kids = []
    for name, key, digits, color, *fit in cells:
        c = digit_counter(name, key, digits, color, *fit)
        fix_paths(c, "Counters/Grid/" + name)
        grid_kids.append(c)
    # All six in one row on a landscape screen as narrow as 4:3 (1663 canvas units, less the right-hand button
    # column), three or four a row, so two rows, on a portrait one.
    grid = obj("Grid", [rt((0, 1), (1, 1), (0.5, 1), (-80, -16), (-200, 250)),
                        {"type": "GridLayoutGroup", "cellSize": [COUNTER_CELL_WIDTH, 120], "spacing": [10, 10],
                         "childAlignment": "UpperCenter"}], grid_kids)
    ring = 300
    cd_digits = []
    for k in range(2):
        cd_digits.append(obj("D%d" % k, [rt(pos=(-75 * k, 0), size=(70, 105)), image("digit_0", GOLD, raycast=False)]))
    countdown = obj("CountDown", [rt(pos=(0, 120), size=(ring, ring)),
                                  {"type": "DigitCounter", "numberOfDigits": 2, "groupPanel": "Counters/CountDown/Ring",
                                   "imgDigits": ["Counters/CountDown/Ring/D0", "Counters/CountDown/Ring/D1"],
                                   "sprDigitTemplates": DIGIT_SPRITES, "hideHigherDigitsWhenNotUsed": True},
                                  {"type": "CountDownDigitCounter", "dgcntrCounter": "Counters/CountDown",
                                   "targetOffAlpha": 0.25}],
                    [obj("Ring", [stretch(), image("countdown_track", raycast=False)],
                         [obj("Glow", [stretch(), image("countdown_ring", raycast=False)]),
                          # Says what the seconds run to; it shows and hides with the ring.
                          obj("Caption", captioned(rt((0.5, 1), pivot=(0.5, 0), pos=(0, 6), size=(560, 64)),
                                                   "COUNTDOWN_LEVEL_END", 44, "MiddleCenter", GOLD))] + cd_digits)])
    menu_comp = {"type": "MenuCounters"}
    for name, *_ in cells:
        menu_comp["dgcntr" + name] = "Counters/Grid/" + name
    menu_comp["cntdnTimer"] = "Counters/CountDown"
    contrast = {"type": "HighContrastCounters",
                "counters": ["Counters/Grid/" + name for name, *_ in cells],
                "cells": ["Counters/Grid/" + name for name, *_ in cells],
                "captions": ["Counters/Grid/%s/Caption" % name for name, *_ in cells]}
    return obj("Counters", [stretch(), menu_comp, contrast], [grid, countdown])


def controls():
    """The player's own buttons: drop and shake, the size bar, pause and the two bonus requests."""
    round_size = 230
    def hold(name, icon, button, key, anchor, x, action):
        # A dark sweep over the face that runs out with the hold-off: a press while it shows is refused.
        hold_off = obj("HoldOff", [stretch(), image("button_round_normal", HOLD_OFF, raycast=False, fill=True,
                                                    fillMethod="Radial360", fillAmount=0),
                                   {"type": "HoldOffFill", "imgFill": "Controls/%s/HoldOff" % name, "action": action}])
        return obj(name, [rt(anchor, pivot=(0.5, 0), pos=(x, 90), size=(round_size, round_size)),
                          image("button_round_normal"), {"type": "HoldButton", "buttonName": button}],
                   [obj("Icon", [rt(pos=(0, 14), size=(130, 130)), image("icon_" + icon, raycast=False)]),
                    hold_off,
                    obj("Caption", captioned(rt((0.5, 0), pivot=(0.5, 1), pos=(0, -4), size=(300, 60)), key, 34, "MiddleCenter", CREAM))])
    # Slim enough to stay clear of a menu panel's edge on a portrait screen. Its frame takes presses, so that a
    # drag begun on the bar turns no camera.
    bar = obj("SizeBar", [rt((0, 0.5), pivot=(0, 0.5), pos=(20, 40), size=(66, 480)), image("bar_frame"),
                          {"type": "BouncingFiller", "imgFiller": "Controls/SizeBar/Fill"},
                          {"type": "AudioSource"}, {"type": "BarTickSound", "tickSound": "sounds/bar_tick.ogg"}],
              [obj("Fill", [stretch(left=12, right=12, top=15, bottom=15),
                            image("bar_fill", raycast=False, fill=True, fillMethod="Vertical", fillAmount=0)])])
    side = 150
    right = (1, 1)
    return obj("Controls", [stretch()], [
        bar,
        hold("DropButton", "drop", "RudeRuru", "BUTTON_DROP", (1, 0), -190, "Drop"),
        hold("ShakeButton", "shake", "ShakeBox", "BUTTON_SHAKE", (0, 0), 190, "Shake"),
        square_button("PauseButton", rt(right, pivot=right, pos=(-24, -24), size=(side, side)), "pause",
                      [listener("PauseMenu", "MenuPause", "ShowMenu", True)]),
        square_button("BonusBallsButton", rt(right, pivot=right, pos=(-24, -200), size=(side, side)), "bonus_balls"),
        square_button("BonusShakesButton", rt(right, pivot=right, pos=(-24, -370), size=(side, side)), "bonus_shakes"),
    ])


# ---------------------------------------------------------------- menus

PANEL = (900, 900)


def title(key, y=40):
    return label("Title", key, top(0, y, 800, 100), 60, color=GOLD)


def game_type_menu():
    kids = [title("MENU_GAME_TYPE_TITLE", 70)]
    for i, (name, key, icon) in enumerate([("BtnSequential", "MENU_GAME_TYPE_SEQUENTIAL", "play"),
                                           ("BtnRandomized", "MENU_GAME_TYPE_RANDOMIZED", "restart"),
                                           ("BtnSingleSelection", "MENU_GAME_TYPE_SINGLE", "trophy")]):
        kids.append(wide_button(name, top(0, 260 + i * 180, 640, 160), key, icon=icon))
    comp = {"type": "MenuGameTypeSelection", "btnSequential": "GameTypeMenu/Panel/BtnSequential",
            "btnRandomized": "GameTypeMenu/Panel/BtnRandomized",
            "btnSingleSelection": "GameTypeMenu/Panel/BtnSingleSelection", "menuSelectScene": "LevelMenu",
            "bannerGameTypeSelection": "GameTypeMenu"}
    return menu("GameTypeMenu", comp, PANEL, kids, extra=[banner_placement()])


def level_menu(names):
    n = len(names)
    cols = 2
    rows = max(1, math.ceil(n / cols))
    buttons = []
    for i, key in enumerate(names):
        buttons.append(obj("Level%02d" % (i + 1), [rt(), image("button_wide_normal"),
                                                   {"type": "Button", "onClick": [
                                                       listener("LevelMenu", "MenuSelectScene", "SetSelectedLevel", i)]}],
                           [obj("Label", captioned(stretch(left=20, right=20, top=10, bottom=26), key, 40, "MiddleCenter", INK))]))
    grid = obj("Grid", [top(0, 160, 840, 540),
                        {"type": "GridLayoutGroup", "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10},
                         "spacing": [20, 20]},
                        {"type": "DynamicGridLayoutController", "nCol": cols, "nRow": rows}], buttons)
    kids = [title("MENU_SELECT_LEVEL_TITLE"), grid,
            wide_button("BtnBack", top(0, 736, 420, 130), "BUTTON_BACK",
                        [listener("LevelMenu", "MenuSelectScene", "ShowMenu", False)], alt=True, icon="back")]
    comp = {"type": "MenuSelectScene", "showMenuSound": "sounds/menu_open.ogg"}
    return menu("LevelMenu", comp, PANEL, kids, extra=[{"type": "AudioSource"}])


def ready_menu():
    p = "ReadyMenu/Panel/"
    kids = [
        label("Heading", "MENU_READY_HEADING", top(0, 40, 800, 60), 40, color=LABEL),
        obj("SceneName", [top(0, 100, 820, 120), text("", 76, color=GOLD)]),
        obj("BallsCarriedOver", [top(0, 240, 800, 90), text("", 56)]),
        obj("BallsCredited", [top(0, 345, 800, 80), text("", 50, color=MINT), {"type": "TextColorSizeController"}]),
        obj("ShakesCredited", [top(0, 430, 800, 80), text("", 50, color=MINT), {"type": "TextColorSizeController"}]),
        wide_button("BtnStart", top(0, 560, 560, 170), "BUTTON_START", icon="play"),
        obj("Version", [top(0, 800, 800, 50), text("", 30, color=LABEL)]),
    ]
    comp = {"type": "MenuReadyToStart", "txtSceneName": p + "SceneName", "txtVersion": p + "Version",
            "txtBallsCarriedOver": p + "BallsCarriedOver", "txtBallsCredited": p + "BallsCredited",
            "txtShakesCredited": p + "ShakesCredited", "btnStart": p + "BtnStart", "bannerReadyToStart": "ReadyMenu"}
    return menu("ReadyMenu", comp, PANEL, kids, extra=[banner_placement()])


def results_menu():
    p = "ResultsMenu/Panel/"
    # The date is the widest cell: narrow number columns leave it clear of the row's border.
    cols = [(-335, 80, "RESULTS_COLUMN_RANK"), (-220, 140, "RESULTS_COLUMN_LEVELS"),
            (-75, 140, "RESULTS_COLUMN_BALLS"), (160, 310, "RESULTS_COLUMN_DATE")]
    header = obj("Header", [top(0, 340, 820, 56)],
                 [label("Col%d" % i, key, rt(pos=(x, 0), size=(w, 56)), 30, color=LABEL)
                  for i, (x, w, key) in enumerate(cols)])
    rows = []
    comp = {"type": "MenuResults", "scoreRudeRuruByBallsCollected": "Records/ByBallsCollected",
            "scoreRudeRuruByLevelsPlayed": "Records/ByLevelsPlayed",
            "txtResultMessage": p + "ResultMessage", "txtDateTime": p + "DateTime", "bannerResults": "ResultsMenu"}
    for r, suffix in enumerate(["1st", "2nd", "3rd"]):
        cells = [obj("Rank", [rt(pos=(cols[0][0], 0), size=(cols[0][1], 85)), text(str(r + 1), 44, color=GOLD)])]
        for field, ci in (("levelsPlayed", 1), ("ballsCollected", 2), ("dateTimeAchieved", 3)):
            name = field[0].upper() + field[1:]
            cells.append(obj(name, [rt(pos=(cols[ci][0], 0), size=(cols[ci][1], 85)),
                                    text("---", 44 if ci < 3 else 26)]))
            comp["%s_%sByBallsCollected" % (field, suffix)] = p + "Row%d/%s" % (r + 1, name)
        # A kept replay's row has a button that plays it again; MenuResults shows it only then.
        cells.append(square_button("Watch", rt(pos=(360, 0), size=(80, 80)), "play",
                                   [listener("ResultsMenu", "MenuResults", "Watch", r + 1)]))
        comp["watch_%s" % suffix] = p + "Row%d/Watch" % (r + 1)
        rows.append(obj("Row%d" % (r + 1), [top(0, 402 + r * 105, 820, 95), image("panel_row", raycast=False)], cells))
    kids = [title("RESULTS_TITLE"),
            obj("ResultMessage", [top(0, 140, 820, 140), text("", 44)]),
            obj("DateTime", [top(0, 285, 800, 46), text("", 32, color=LABEL)]),
            header] + rows + [wide_button("BtnRestart", top(-30, 730, 560, 135), "BUTTON_NEW_GAME", icon="restart"),
                              square_button("BtnStatistics", top(335, 738, 125, 125), "chart", SHOW_STATISTICS)]
    return menu("ResultsMenu", comp, PANEL, kids, extra=[banner_placement()])


def watch_bar():
    """The buttons of a game watched again: speed, the next level and stop, above the drop and shake buttons."""
    def speed(n, x):
        return obj("Speed%d" % n, [rt(pos=(x, 0), size=(120, 120)), image("button_square_normal"),
                                   {"type": "Button", "onClick": [listener("ReplayWatch", "ReplayWatch", "SetSpeed", n)]}],
                   [obj("Label", [rt(pos=(0, face_lift(120)), size=(100, 80)), text("%d\u00d7" % n, 48, color=INK)])])
    bar = obj("WatchBar", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 400), size=(900, 130))], [
        speed(1, -390), speed(2, -260), speed(4, -130),
        wide_button("BtnNextLevel", rt(pos=(85, 0), size=(270, 120)), "BUTTON_NEXT_LEVEL",
                    [listener("ReplayWatch", "ReplayWatch", "SkipToNextLevel")], icon="play"),
        wide_button("BtnStop", rt(pos=(340, 0), size=(220, 120)), "BUTTON_STOP_WATCHING",
                    [listener("ReplayWatch", "ReplayWatch", "StopWatching")], alt=True, icon="no"),
    ], active=False)
    return obj("ReplayWatch", [stretch(), {"type": "ReplayWatch", "watchBar": "ReplayWatch/WatchBar"}], [bar])


def confirm_dialog():
    p = "ConfirmDialog/Panel/"
    kids = [
        obj("Title", [top(0, 50, 780, 90), text("", 56, color=GOLD)]),
        obj("Message", [top(0, 150, 780, 230), text("", 42)]),
        wide_button("BtnYes", top(-205, 430, 360, 140), "BUTTON_YES", icon="yes"),
        wide_button("BtnNo", top(205, 430, 360, 140), "BUTTON_NO", alt=True, icon="no"),
    ]
    comp = {"type": "MenuConfirmation", "txtTitle": p + "Title", "txtMessage": p + "Message",
            "btnYes": p + "BtnYes", "imgYes": p + "BtnYes/Icon", "txtYes": p + "BtnYes/Label",
            "btnNo": p + "BtnNo", "imgNo": p + "BtnNo/Icon", "txtNo": p + "BtnNo/Label"}
    return menu("ConfirmDialog", comp, (900, 640), kids, sprite="panel_dialog")


def toggle(name, y, icon, key, path):
    return obj(name, [top(0, y, 780, 86), {"type": "Toggle", "isOn": True, "graphic": path + "/Box/Check",
                                           "targetGraphic": path + "/Box"}], [
        obj("Box", [rt((0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(80, 80)), image("toggle_background")],
            [obj("Check", [stretch(), image("toggle_checkmark", raycast=False)])]),
        obj("Icon", [rt((0, 0.5), pivot=(0, 0.5), pos=(100, 0), size=(72, 72)), image("icon_" + icon, raycast=False)]),
        obj("Label", captioned(stretch(left=192), key, 40, "MiddleLeft")),
    ])


def pause_menu():
    p = "PauseMenu/Panel/"
    clear = toggle("ClearLanguageToggle", 450, "language", "PAUSE_CLEAR_LANGUAGE", p + "ClearLanguageToggle")
    clear["components"][1]["isOn"] = False
    kids = [
        title("PAUSE_TITLE", 26),
        obj("Version", [top(0, 122, 800, 44), text("", 30, color=LABEL)]),
        obj("DateTime", [top(0, 164, 800, 44), text("", 30, color=LABEL)]),
        toggle("SoundToggle", 210, "sound_on", "PAUSE_SOUND", p + "SoundToggle"),
        toggle("MusicToggle", 290, "music_on", "PAUSE_MUSIC", p + "MusicToggle"),
        toggle("VibrationToggle", 370, "vibration_on", "PAUSE_VIBRATION", p + "VibrationToggle"),
        clear,
        wide_button("BtnAbout", top(-205, 552, 380, 100), "BUTTON_ABOUT",
                    [listener("AboutMenu", "MenuAbout", "ShowMenu", True)], alt=True, icon="info"),
        wide_button("BtnControls", top(205, 552, 380, 100), "BUTTON_CONTROLS",
                    [listener("ControlsMenu", "MenuControls", "ShowMenu", True)], alt=True, icon="controls"),
        wide_button("BtnTutorial", top(0, 659, 380, 100), "BUTTON_TUTORIAL",
                    [listener("PauseMenu", "MenuPause", "ShowMenu", False),
                     listener("Tutorial", "TutorialCards", "ShowAgain")], alt=True, icon="drop"),
        wide_button("BtnQuit", top(-205, 766, 380, 100), "BUTTON_QUIT", alt=True, icon="quit"),
        wide_button("BtnResume", top(205, 766, 380, 100), "BUTTON_RESUME",
                    [listener("PauseMenu", "MenuPause", "ShowMenu", False)], icon="play"),
        # Inside the title's row, clear of the plain panel either side of it.
        square_button("BtnStatistics", rt((0, 1), pivot=(0, 1), pos=(64, -24), size=(104, 104)), "chart",
                      SHOW_STATISTICS),
        square_button("BtnOptions", rt((1, 1), pivot=(1, 1), pos=(-64, -24), size=(104, 104)), "options",
                      [listener("OptionsMenu", "MenuOptions", "ShowMenu", True)]),
    ]
    comp = {"type": "MenuPause", "txtVersion": p + "Version", "txtDateTime": p + "DateTime",
            "tglClearSavedLangPrefOnExit": p + "ClearLanguageToggle", "bannerPause": "PauseMenu"}
    return menu("PauseMenu", comp, PANEL, kids, extra=[banner_placement()])


# ---------------------------------------------------------------- first game

# Each card: its caption, where its panel hangs, and the widgets its rings are laid over; COLLECTOR rings the
# level's collector in the 3D view instead of a widget.
COLLECTOR = "collector"
TUTORIAL_CARDS = [
    ("TUTORIAL_DROP", "low", ["Controls/SizeBar", "Controls/DropButton"]),
    ("TUTORIAL_COLLECTOR", "high", [COLLECTOR]),
    ("TUTORIAL_SHAKE", "low", ["Controls/ShakeButton"]),
]


def tutorial():
    """Three cards over the playfield, one at a time; play goes on around a card's panel."""
    cards, marks, targets, collector_marks = [], [], [], []
    for i, (key, where, aims) in enumerate(TUTORIAL_CARDS):
        name = "Card%d" % (i + 1)
        # Low cards clear the drop and shake buttons, high ones the counters, in both screen shapes.
        rect = (rt((0.5, 0), pivot=(0.5, 0), pos=(0, 360), size=(720, 360)) if where == "low"
                else rt((0.5, 1), pivot=(0.5, 1), pos=(0, -300), size=(720, 360)))
        last = i == len(TUTORIAL_CARDS) - 1
        rings = []
        for k, aim in enumerate(aims):
            ring = "Mark%d" % (k + 1)
            rings.append(obj(ring, [rt((0, 0), pivot=(0.5, 0.5)), image("countdown_ring", raycast=False)]))
            if aim == COLLECTOR:
                collector_marks.append("Tutorial/%s/%s" % (name, ring))
            else:
                marks.append("Tutorial/%s/%s" % (name, ring))
                targets.append(aim)
        panel_kids = [
            obj("Text", captioned(stretch(left=40, right=40, top=30, bottom=130), key, 40)),
            wide_button("BtnSkip", top(-170, 234, 300, 100), "TUTORIAL_SKIP",
                        [listener("Tutorial", "TutorialCards", "Skip")], alt=True, icon="no"),
            wide_button("BtnNext", top(170, 234, 300, 100), "TUTORIAL_DONE" if last else "TUTORIAL_NEXT",
                        [listener("Tutorial", "TutorialCards", "Next")], icon="yes" if last else "play"),
        ]
        cards.append(obj(name, [stretch()],
                         rings + [obj("Panel", [rect, image("panel_dialog")], panel_kids)], active=False))
    comp = {"type": "TutorialCards", "cards": ["Tutorial/Card%d" % (i + 1) for i in range(len(TUTORIAL_CARDS))],
            "marks": marks, "markTargets": targets, "collectorMarks": collector_marks,
            "pauseButton": "Controls/PauseButton"}
    return obj("Tutorial", [stretch(), comp], cards)


def about_menu():
    kids = [title("ABOUT_TITLE"),
            obj("Body", captioned(top(0, 170, 800, 540), "ABOUT_TEXT", 40, "UpperCenter")),
            wide_button("BtnBack", top(0, 736, 420, 130), "BUTTON_BACK",
                        [listener("AboutMenu", "MenuAbout", "ShowMenu", False)], alt=True, icon="back")]
    return menu("AboutMenu", {"type": "MenuAbout"}, PANEL, kids)


def bound_caption(rect, key, action, size, align="MiddleCenter", color=CREAM):
    """A text that shows the caption of key with the name of the key bound to action in place of {0}."""
    CAPTIONS.setdefault(key, None)
    return [rect, text(ENGLISH[key], size, align, color), {"type": "KeyBindingText", "key": key, "action": action}]


def controls_menu():
    kids = [title("CONTROLS_TITLE")]
    for i, (icon, key, action) in enumerate([("drop", "CONTROLS_DROP", "RudeRuru"),
                                             ("shake", "CONTROLS_SHAKE", "ShakeBox"),
                                             ("bonus_balls", "CONTROLS_BONUS", None),
                                             ("pause", "CONTROLS_PAUSE", "Cancel")]):
        rect = stretch(left=140)
        caption_comps = bound_caption(rect, key, action, 34, "MiddleLeft") if action else captioned(rect, key, 34, "MiddleLeft")
        kids.append(obj("Row%d" % (i + 1), [top(0, 140 + i * 125, 800, 115)], [
            obj("Icon", [rt((0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(100, 100)), image("icon_" + icon, raycast=False)]),
            obj("Text", caption_comps),
        ]))
    # The window's own keys, which have no button on screen.
    kids.append(obj("WindowKeys", [top(0, 645, 800, 80)], [
        obj("FullScreen", bound_caption(rt((0, 0.5), pivot=(0, 0.5), size=(390, 80)), "CONTROLS_FULL_SCREEN",
                                        "FullScreen", 32, color=LABEL)),
        obj("Screenshot", bound_caption(rt((1, 0.5), pivot=(1, 0.5), size=(390, 80)), "CONTROLS_SCREENSHOT",
                                        "Screenshot", 32, color=LABEL)),
    ]))
    kids.append(wide_button("BtnBack", top(0, 736, 420, 130), "BUTTON_BACK",
                            [listener("ControlsMenu", "MenuControls", "ShowMenu", False)], alt=True, icon="back"))
    return menu("ControlsMenu", {"type": "MenuControls"}, PANEL, kids)


def screenshot_note():
    """The note a screenshot key leaves on screen: the saved file's name, above every menu and advertisement.

    For its two seconds it hangs over the counters, clear of the pause button on a portrait screen, of a menu's
    title and of the drop and shake buttons.
    """
    note = obj("Note", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -16), size=(720, 110)), image("panel_row", raycast=False)],
               [obj("Text", [stretch(left=30, right=30), text(ENGLISH["SCREENSHOT_SAVED"], 36)])], active=False)
    CAPTIONS.setdefault("SCREENSHOT_SAVED", None)
    CAPTIONS.setdefault("SCREENSHOT_FAILED", None)
    root = obj("ScreenshotNote", [
        {"type": "Canvas", "sortingOrder": 200},
        {"type": "CanvasScaler", "referenceResolutionPortrait": [1080, 1920],
         "referenceResolutionLandscape": [1920, 1080], "matchWidthOrHeight": 0.5},
        {"type": "ScreenshotNote", "note": "Note", "txtNote": "Note/Text", "imgPlate": "Note"},
    ], [note])
    return {"root": root}


SHOW_STATISTICS = [listener("StatisticsMenu", "MenuStatistics", "ShowMenu", True)]

# The lifetime figures in the order MenuStatistics fills them.
STATISTICS_FIGURES = ["STATS_GAMES", "STATS_LEVELS", "STATS_PERFECT", "STATS_DROPPED", "STATS_COLLECTED",
                      "STATS_SHAKES", "STATS_BONUSES", "STATS_TIME"]
CHART_GAMES = 50
# The bars stand inside the plot's inner rim, which the row art, stretched to the plot, draws this far in.
CHART_TOP = 32
CHART_BOTTOM = 40


def statistics_menu(names):
    p = "StatisticsMenu/Panel/"
    figures = []
    for i, key in enumerate(STATISTICS_FIGURES):
        figures.append(obj("Figure%d" % (i + 1), [top(-235, 125 + i * 52, 440, 48), image("panel_row", raycast=False)], [
            obj("Label", captioned(stretch(left=16, right=150), key, 30, "MiddleLeft", LABEL)),
            obj("Value", [rt((1, 0.5), pivot=(1, 0.5), pos=(-16, 0), size=(140, 44)), text("0", 32, "MiddleRight")]),
        ]))
    # Both columns stay inside the panel's inner rim, 455 either side of its centre.
    columns = [(-95, 250, "STATS_COLUMN_LEVEL", "MiddleLeft"), (70, 80, "STATS_COLUMN_MOST", "MiddleCenter"),
               (165, 110, "STATS_COLUMN_FASTEST", "MiddleCenter")]
    header = obj("LevelHeader", [top(232, 116, 440, 48)],
                 [label("Col%d" % k, key, rt(pos=(x, 0), size=(w, 48)), 22, align, LABEL)
                  for k, (x, w, key, align) in enumerate(columns)])
    rows = []
    comp = {"type": "MenuStatistics", "statistics": "Records/Lifetime", "templateNameIDs": names,
            "figureValues": [p + "Figure%d/Value" % (i + 1) for i in range(len(STATISTICS_FIGURES))],
            "templateNames": [], "templateMostCollected": [], "templateFastestPerfect": [],
            "chart": p + "Chart"}
    for i, key in enumerate(names):
        row = "Level%02d" % (i + 1)
        cells = [obj("Name", [rt(pos=(columns[0][0], 0), size=(columns[0][1], 30)), text(ENGLISH.get(key, key), 24, "MiddleLeft")]),
                 obj("Most", [rt(pos=(columns[1][0], 0), size=(columns[1][1], 30)), text("---", 24, color=MINT)]),
                 obj("Fastest", [rt(pos=(columns[2][0], 0), size=(columns[2][1], 30)), text("---", 24, color=GOLD)])]
        rows.append(obj(row, [top(232, 166 + i * 31, 440, 30)], cells))
        comp["templateNames"].append(p + row + "/Name")
        comp["templateMostCollected"].append(p + row + "/Most")
        comp["templateFastestPerfect"].append(p + row + "/Fastest")
    bars = [obj("Bar%02d" % (k + 1), [rt((k / CHART_GAMES, 0), ((k + 1) / CHART_GAMES, 1), (0.5, 0.5), (0, 0), (-4, 0)),
                                      image(color=MINT, raycast=False, fill=True, fillMethod="Vertical", fillAmount=0)])
            for k in range(CHART_GAMES)]
    chart = obj("Chart", [top(0, 596, 900, 196),
                          {"type": "BarChart", "bars": [p + "Chart/Plot/Bars/Bar%02d" % (k + 1) for k in range(CHART_GAMES)],
                           "txtTop": p + "Chart/ScaleTop", "txtMiddle": p + "Chart/ScaleMiddle"}], [
        obj("ScaleTop", [rt((0, 1), pivot=(0, 0.5), pos=(0, -CHART_TOP), size=(96, 30)), text("10", 24, "MiddleRight", LABEL)]),
        obj("ScaleMiddle", [rt((0, 0.5), pivot=(0, 0.5), pos=(0, (CHART_BOTTOM - CHART_TOP) / 2), size=(96, 30)),
                            text("5", 24, "MiddleRight", LABEL)]),
        obj("ScaleZero", [rt((0, 0), pivot=(0, 0.5), pos=(0, CHART_BOTTOM), size=(96, 30)), text("0", 24, "MiddleRight", LABEL)]),
        obj("Plot", [stretch(left=104), image("panel_row", raycast=False)],
            [obj("Bars", [stretch(left=30, right=30, top=CHART_TOP, bottom=CHART_BOTTOM)], bars)]),
    ])
    kids = [title("STATS_TITLE", 20)] + figures + [header] + rows + [
        label("ChartCaption", "STATS_CHART_CAPTION", top(0, 548, 900, 44), 28, color=LABEL),
        chart,
        wide_button("BtnBack", top(0, 806, 380, 96), "BUTTON_BACK",
                    [listener("StatisticsMenu", "MenuStatistics", "ShowMenu", False)], alt=True, icon="back")]
    return menu("StatisticsMenu", comp, (1000, 940), kids)


BAR_SPEEDS = [100, 75, 50]


def options_menu():
    p = "OptionsMenu/Panel/"
    speeds = []
    for k, percent in enumerate(BAR_SPEEDS):
        speeds.append(obj("Speed%d" % percent, [top(-260 + 260 * k, 200, 240, 100), image("button_wide_normal"),
                                                {"type": "Button", "onClick": [
                                                    listener("OptionsMenu", "MenuOptions", "SetBarSpeed", percent)]}],
                          [obj("Label", [stretch(left=20, right=20, top=14 - face_lift(100), bottom=22 + face_lift(100)),
                                         text("%d %%" % percent, 40, color=INK)])]))
    switches = [("BarTickToggle", "tick", "OPTIONS_BAR_TICK", "SetBarTick", "tglBarTick"),
                ("LargeTextToggle", "text_size", "OPTIONS_LARGE_TEXT", "SetLargeText", "tglLargeText"),
                ("HighContrastToggle", "contrast", "OPTIONS_HIGH_CONTRAST", "SetHighContrast", "tglHighContrast"),
                ("ReducedMotionToggle", "motion", "OPTIONS_REDUCED_MOTION", "SetReducedMotion", "tglReducedMotion")]
    comp = {"type": "MenuOptions", "imgBarSpeeds": [p + "Speed%d" % s for s in BAR_SPEEDS]}
    toggles = []
    for k, (name, icon, key, method, field) in enumerate(switches):
        t = toggle(name, 330 + k * 96, icon, key, p + name)
        t["components"][1]["isOn"] = False
        t["components"][1]["onValueChanged"] = [listener("OptionsMenu", "MenuOptions", method)]
        toggles.append(t)
        comp[field] = p + name
    kids = [title("OPTIONS_TITLE", 26),
            label("BarSpeed", "OPTIONS_BAR_SPEED", top(0, 130, 780, 60), 40, color=LABEL)] + speeds + toggles + [
        wide_button("BtnBack", top(0, 736, 420, 130), "BUTTON_BACK",
                    [listener("OptionsMenu", "MenuOptions", "ShowMenu", False)], alt=True, icon="back")]
    return menu("OptionsMenu", comp, PANEL, kids)


def records():
    return obj("Records", [], [
        obj("Lifetime", [{"type": "LifetimeStatistics"}]),
        obj("ByBallsCollected", [{"type": "ScoreRudeRuru", "typeOfBoard": "ByBallsCollected", "maxRank": 3}]),
        obj("ByLevelsPlayed", [{"type": "ScoreRudeRuru", "typeOfBoard": "ByLevelPlayed", "maxRank": 3}]),
    ])


CLICK = "ClickSound"


def click_sound():
    """The one source of every button's click."""
    return obj(CLICK, [{"type": "AudioSource", "clip": "sounds/button_click.ogg", "volume": 0.6}])


def with_clicks(node):
    """Every button clicks first, before its own work (which may close its menu or load another scene)."""
    if isinstance(node, dict):
        if node.get("type") == "Button":
            node["onClick"] = [listener(CLICK, "AudioSource", "PlayDetached")] + node.get("onClick", [])
        for v in node.values():
            with_clicks(v)
    elif isinstance(node, list):
        for v in node:
            with_clicks(v)
    return node


# ---------------------------------------------------------------- house advertising

# The banner hangs from the top edge: with a menu open the top holds only the dimmed counters, and the panels,
# hung below the middle, stay clear of it in portrait and landscape.
BANNER_HOLDER = (320, 50)
AD_BUTTON = 150


def banner_placement():
    return {"type": "ShowBannerAds", "adUnitName": "Level Transit"}


def ad_pictures():
    """The cards tools/adpictures renders, one set per level of the game's template list."""
    paths, _ = level_templates()
    return [os.path.splitext(os.path.basename(p))[0] for p in paths]


def ad_button(name, icon, corner_x, active=True):
    rect = rt((corner_x, 1), pivot=(corner_x, 1), pos=(40 if corner_x == 0 else -40, -40),
              size=(AD_BUTTON, AD_BUTTON))
    return obj(name, [rect, image("button_square_normal"), {"type": "Button"}],
               [obj("Icon", [rt(pos=(0, face_lift(AD_BUTTON)), size=(92, 92)), image("icon_" + icon, raycast=False)])],
               active)


def picture_button():
    """The whole picture as a button; clear, it only takes the press."""
    return obj("Picture", [stretch(), image(color=[1, 1, 1, 0]), {"type": "Button"}])


def full_screen_entries(cards):
    return [{"spritePortrait": "sprites/ads/%s_portrait.png" % c, "spriteLandscape": "sprites/ads/%s_landscape.png" % c}
            for c in cards]


def ads():
    cards = ad_pictures()
    # A dark disc under the glowing ring keeps the seconds readable over any picture.
    countdown = obj("CountdownPlate", [rt((0, 1), pivot=(0, 1), pos=(40, -40), size=(AD_BUTTON, AD_BUTTON)),
                                       image("lamp_glow", INK, raycast=False)],
                    [obj("Ring", [stretch(), image("countdown_ring", raycast=False)]),
                     obj("Countdown", [stretch(), text("", 80, color=CREAM)])])
    root = obj("Ads", [
        {"type": "Canvas", "sortingOrder": 100},
        {"type": "CanvasScaler", "referenceResolutionPortrait": [1080, 1920],
         "referenceResolutionLandscape": [1920, 1080], "matchWidthOrHeight": 0.5},
        {"type": "AdSystem"},
        {"type": "SelfAdBanner", "imageHolder": "Banner", "btnBanner": "Banner",
         "bannerImageList": [{"sprite": "sprites/ads/%s_banner.png" % c} for c in cards]},
        {"type": "SelfAdInterstitial", "imageHolder": "Interstitial", "btnInterstitial": "Interstitial/Picture",
         "btnClose": "Interstitial/Close", "interstitialImageList": full_screen_entries(cards)},
        {"type": "SelfAdRewardBasedVideo", "imageHolder": "Rewarded", "btnRBV": "Rewarded/Picture",
         "btnSkip": "Rewarded/Skip", "btnClose": "Rewarded/Close", "txtCountdown": "Rewarded/CountdownPlate/Countdown",
         "rbvImageList": full_screen_entries(cards)},
    ], [
        click_sound(),
        obj("Banner", [rt((0.5, 1), pivot=(0.5, 1), size=BANNER_HOLDER),
                       image("ads/%s_banner" % cards[0]), {"type": "Button"}], active=False),
        obj("Interstitial", [stretch(), image("ads/%s_portrait" % cards[0])],
            [picture_button(), ad_button("Close", "no", 1)], active=False),
        obj("Rewarded", [stretch(), image("ads/%s_portrait" % cards[0])],
            [picture_button(), countdown, ad_button("Skip", "no", 1), ad_button("Close", "yes", 1, active=False)],
            active=False),
    ])
    return {"root": with_clicks(root)}


def interface():
    _, names = level_templates()
    root = obj("Interface", [{"type": "Canvas"},
                             {"type": "CanvasScaler", "referenceResolutionPortrait": [1080, 1920],
                              "referenceResolutionLandscape": [1920, 1080], "matchWidthOrHeight": 0.5},
                             {"type": "OrientationLayoutSwitch"}, {"type": "LargeTextScaler"},
                             {"type": "PauseOnFocusLoss", "menuPause": "PauseMenu", "pauseButton": "Controls/PauseButton"}],
               [click_sound(), records(), counters(), controls(), watch_bar(), tutorial(), ready_menu(), results_menu(),
                game_type_menu(), level_menu(names), pause_menu(), about_menu(), controls_menu(), statistics_menu(names),
                options_menu(), confirm_dialog()])
    return {"root": with_clicks(root)}


def startup():
    buttons = []
    for i, (name, caption_text) in enumerate([("BtnEnglish", "English"), ("BtnChinese", "中文"),
                                              ("BtnJapanese", "日本語")]):
        buttons.append(obj(name, [top(0, 190 + i * 165, 560, 145), image("button_wide_normal"), {"type": "Button"}],
                           [obj("Label", [stretch(left=24, right=24, top=14 - 9, bottom=22 + 9),
                                          text(caption_text, 56, "MiddleCenter", INK)])]))
    p = "LanguageCanvas/LanguageMenu/Panel/"
    lang_menu = obj("LanguageMenu", [stretch(), image(color=DIM),
                                     {"type": "MenuSelectLanguage", "btnEnglish": p + "BtnEnglish",
                                      "btnChinese": p + "BtnChinese", "btnJapanese": p + "BtnJapanese"}],
                    [obj("Panel", [rt(size=(900, 760)), image("panel_dialog")],
                         [obj("Icon", [top(0, 50, 120, 120), image("icon_language", raycast=False)])] + buttons)],
                    active=False)
    return with_clicks({"objects": [
        obj("Main Camera", [{"type": "Camera", "background": [0.047, 0.086, 0.188, 1], "backgroundTop": [0.082, 0.141, 0.29, 1]}]),
        click_sound(),
        obj("LocalizationManager", [{"type": "LocalizationManager"}]),
        obj("StartUpManager", [{"type": "StartUpManager", "sceneToLoad": "Brannock",
                                "menuSelectLanguage": "LanguageCanvas/LanguageMenu",
                                "langJSONFiles": ["Velmora_en.json", "Velmora_zh.json", "Velmora_jp.json"]}]),
        {"prefab": "prefabs/ui/ScreenshotNote.json", "name": "ScreenshotNote"},
        obj("LanguageCanvas", [{"type": "Canvas"},
                               {"type": "CanvasScaler", "referenceResolutionPortrait": [1080, 1920],
                                "referenceResolutionLandscape": [1920, 1080], "matchWidthOrHeight": 0.5}],
            [lang_menu]),
    ]})


def lab():
    return {"objects": [
        obj("Main Camera", [{"type": "Camera", "background": [0.30, 0.42, 0.55, 1]}]),
        obj("LocalizationManager", [{"type": "LocalizationManager"}]),
        {"prefab": "prefabs/ui/Interface.json", "name": "Interface"},
    ]}


def dumps(node, indent=0):
    """Objects spread over lines, one component (or any flat value) a line."""
    pad = "  " * indent
    if isinstance(node, dict) and ("components" in node or "children" in node or "objects" in node or "root" in node):
        lines = []
        for k, v in node.items():
            if k in ("components", "children", "objects"):
                items = [pad + "    " + dumps(x, indent + 2) for x in v]
                lines.append(pad + "  " + json.dumps(k) + ": [\n" + ",\n".join(items) + "\n" + pad + "  ]")
            elif k == "root":
                lines.append(pad + "  " + json.dumps(k) + ": " + dumps(v, indent + 1))
            else:
                lines.append(pad + "  " + json.dumps(k) + ": " + json.dumps(v, ensure_ascii=False))
        return "{\n" + ",\n".join(lines) + "\n" + pad + "}"
    return json.dumps(node, ensure_ascii=False, separators=(", ", ": "))


def write(path, doc):
    text = dumps(doc)
    assert json.loads(text) == doc
    with open(os.path.join(MAIN, path), "w", encoding="utf-8") as f:
        f.write(text + "\n")


if __name__ == "__main__":
    write("assets/prefabs/ui/Interface.json", interface())
    write("assets/prefabs/ui/Ads.json", ads())
    write("assets/prefabs/ui/ScreenshotNote.json", screenshot_note())
    write("assets/scenes/StartUp.json", startup())
    write("assets/scenes/InterfaceLab.json", lab())
    print("captions:", " ".join(sorted(CAPTIONS)))
    print("levels:", level_templates())
