#!/usr/bin/env python3
"""Writes the level templates, the drop item templates and their render materials below assets/.

Run from anywhere: python3 tools/levelgen/levelgen.py. The committed JSON files are its output, so edit the
levels here and run it again rather than editing the JSON by hand; --check lists the committed files it would change.

Every level shares one frame: the dropper high above the container, the container's fixed root with its
shaken body (floor, walls, doors and detectors) at the root's origin, and a ground with a wide collector
trigger lying on it, under everything, so any item that leaves the container ends in the collector.
"""

import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

WALL = 0.2          # thickness of walls and floors
WALL_BOTTOM = -1.0  # walls reach below the floor, so a tilted floor leaves no gap under them
GROUND = 400.0      # side of the ground and of the collector lying on it
DOOR_GAP = 0.05     # a door panel stands this far outside its wall and overlaps the opening's edges
# The container's walls, floors and doors collide this much thicker than they are drawn, all of it on their outer
# side: a ball a shake presses into one is then pushed back in rather than out through it, without the physics
# world taking smaller steps. No more than the smallest ball's radius, so that nothing falling past a wall's
# drawn outside can come to rest on what is not drawn: it can only graze the edge.
OUTER = 0.2
OUT_X = (0, 1)     # a thickening on the outer side facing local +X (walls and doors)
DOWN_Y = (1, -1)   # and below (floors)

MATERIALS = {
    "ball_red": {"color": [0.86, 0.16, 0.18, 1], "roughness": 0.35},
    "ball_blue": {"color": [0.16, 0.38, 0.88, 1], "roughness": 0.35},
    "ball_green": {"color": [0.2, 0.72, 0.3, 1], "roughness": 0.35},
    "ball_yellow": {"color": [0.98, 0.84, 0.16, 1], "roughness": 0.35},
    "ball_orange": {"color": [0.98, 0.52, 0.12, 1], "roughness": 0.35},
    "ball_purple": {"color": [0.58, 0.28, 0.82, 1], "roughness": 0.35},
    "cube_wood": {"color": [0.72, 0.52, 0.3, 1], "roughness": 0.8},
    "cube_teal": {"color": [0.1, 0.62, 0.62, 1], "roughness": 0.6},
    "container_floor": {"color": [0.82, 0.84, 0.88, 1], "roughness": 0.7, "pattern": "tiles", "tileSize": 0.5},
    "container_wall": {"color": [0.62, 0.78, 0.92, 0.45], "roughness": 0.3, "metallic": 0.1},
    "door": {"color": [0.95, 0.45, 0.2, 1], "roughness": 0.4, "metallic": 0.4},
    "funnel": {"color": [0.7, 0.72, 0.8, 1], "roughness": 0.25, "metallic": 0.6},
    "ground": {"color": [0.34, 0.37, 0.42, 1], "roughness": 0.9, "pattern": "tiles", "tileSize": 2.0},
    "dropper": {"color": [0.3, 0.32, 0.36, 1], "roughness": 0.3, "metallic": 0.8},
    "lamp_ready": {"color": [0.2, 0.9, 0.3, 1], "roughness": 0.2, "emission": [0.1, 0.6, 0.15, 1]},
    "lamp_paused": {"color": [0.9, 0.15, 0.15, 1], "roughness": 0.2, "emission": [0.6, 0.05, 0.05, 1]},
    "lamp_occupied": {"color": [1.0, 0.8, 0.1, 1], "roughness": 0.2, "emission": [0.6, 0.45, 0.0, 1]},
}

HIT_SOUND = "sounds/ball_hit.ogg"

BALL_MATERIALS = ["ball_red", "ball_blue", "ball_green", "ball_yellow", "ball_orange", "ball_purple"]
CUBE_MATERIALS = ["cube_wood", "cube_teal"]


def mat(name):
    return "materials/%s.json" % name


def r(v):
    """Rounds for stable, readable output."""
    if isinstance(v, (list, tuple)):
        return [r(x) for x in v]
    v = round(float(v), 4)
    return 0.0 if v == 0 else v


def node(name, position=None, rotation=None, scale=None, components=None, children=None):
    n = {"name": name}
    if position is not None:
        n["position"] = r(position)
    if rotation is not None:
        n["rotation"] = r(rotation)
    if scale is not None:
        n["scale"] = r(scale)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def solid(name, position, size, material, physics="physics/wood.json", rotation=None, outer=None):
    """A visible static box: a unit cube scaled to size. outer, a local axis and its sign, is the side on which
    it collides OUTER thicker than drawn."""
    collider = {"type": "BoxCollider", "material": physics}
    if outer is not None:
        axis, sign = outer
        grow = OUTER / size[axis]  # in the unit cube's own scaled units
        collider["size"] = r([1 + grow if i == axis else 1 for i in range(3)])
        collider["center"] = r([sign * grow / 2 if i == axis else 0 for i in range(3)])
    return node(name, position, rotation, size, [
        collider,
        {"type": "MeshRenderer", "mesh": "cube", "material": mat(material)},
    ])


def trigger(name, position, size, component, rotation=None):
    return node(name, position, rotation, size, [
        {"type": "BoxCollider", "isTrigger": True},
        {"type": component},
    ])


class Opening:
    """A hole in a wall, in the wall's own frame: centre along the wall, bottom and top heights, width."""

    def __init__(self, along, bottom, top, width):
        self.along, self.bottom, self.top, self.width = along, bottom, top, width


def wall(name, yaw, offset, span, height, openings=(), material="container_wall", outside=True):
    """A wall whose outer face looks along its frame's +X, at distance offset from the centre, spanning
    [-span/2, span/2] along the frame's Z, with rectangular openings cut out. An outside wall collides thicker
    beside its openings; not below them, where the balls leaving roll over the sill, nor above."""
    x = offset + WALL / 2
    outer = OUT_X if outside else None
    parts = []
    cuts = sorted(openings, key=lambda o: o.along)
    z = -span / 2
    index = 0
    for o in cuts:
        z0, z1 = o.along - o.width / 2, o.along + o.width / 2
        if z0 > z:
            parts.append(solid("Part%d" % index, [x, (WALL_BOTTOM + height) / 2, (z + z0) / 2],
                               [WALL, height - WALL_BOTTOM, z0 - z], material, outer=outer))
            index += 1
        if o.bottom > WALL_BOTTOM:
            parts.append(solid("Sill%d" % index, [x, (WALL_BOTTOM + o.bottom) / 2, o.along],
                               [WALL, o.bottom - WALL_BOTTOM, o.width], material))
            index += 1
        if o.top < height:
            parts.append(solid("Lintel%d" % index, [x, (o.top + height) / 2, o.along],
                               [WALL, height - o.top, o.width], material))
            index += 1
        z = z1
    if z < span / 2:
        parts.append(solid("Part%d" % index, [x, (WALL_BOTTOM + height) / 2, (z + span / 2) / 2],
                           [WALL, height - WALL_BOTTOM, span / 2 - z], material, outer=outer))
    return node(name, rotation=[0, yaw, 0], children=parts)


def door_settings(open_position, close_position, open_rotation=None, close_rotation=None, duration=2.0,
                  open_speed=5.0, close_speed=2.5):
    d = {"type": "Door", "openTargetPosition": r(open_position), "closeTargetPosition": r(close_position),
         "openDuration": duration, "openSpeedFactor": open_speed, "closeSpeedFactor": close_speed}
    if open_rotation is not None:
        d["openTargetRotation"] = r(open_rotation)
    if close_rotation is not None:
        d["closeTargetRotation"] = r(close_rotation)
    return d


def sliding_door(name, yaw, offset, o, direction="up"):
    """A panel covering an opening that slides up (through the lintel) or sideways along the wall."""
    x = offset + WALL + DOOR_GAP + WALL / 2
    height = o.top - o.bottom + 0.2
    closed = [x, (o.bottom + o.top) / 2, o.along]
    travel = height + 0.1 if direction == "up" else o.width + 0.3
    opened = [x, closed[1] + travel, o.along] if direction == "up" else [x, closed[1], o.along + travel]
    panel = solid("Panel", [0, 0, 0], [WALL, height, o.width + 0.3], "door", "physics/metal.json", outer=OUT_X)
    return node("Frame" + name, rotation=[0, yaw, 0], children=[
        node(name, closed, components=[door_settings(opened, closed)], children=[panel])])


def swing_door(name, yaw, offset, o):
    """A panel hinged on the vertical edge at the low end of the opening that swings outwards."""
    x = offset + WALL + DOOR_GAP
    height = o.top - o.bottom + 0.2
    width = o.width + 0.3
    hinge = [x, o.bottom - 0.1, o.along - width / 2]
    panel = solid("Panel", [WALL / 2, height / 2, width / 2], [WALL, height, width], "door", "physics/metal.json",
                  outer=OUT_X)
    return node("Frame" + name, rotation=[0, yaw, 0], children=[
        node(name, hinge, components=[door_settings(hinge, hinge, [0, 100, 0], [0, 0, 0])], children=[panel])])


def drawbridge(name, yaw, offset, o):
    """A panel hinged on its bottom edge that falls outwards into a ramp."""
    x = offset + WALL + DOOR_GAP
    height = o.top - o.bottom + 0.2
    hinge = [x, o.bottom - 0.1, o.along]
    panel = solid("Panel", [WALL / 2, height / 2, 0], [WALL, height, o.width + 0.3], "door", "physics/metal.json",
                  outer=OUT_X)
    return node("Frame" + name, rotation=[0, yaw, 0], children=[
        node(name, hinge, components=[door_settings(hinge, hinge, [0, 0, -75], [0, 0, 0])], children=[panel])])


def detector(name, yaw, offset, o, depth=1.2, height=None, below=0.0):
    """An overflow detector inside the container, in front of an opening, from below under its bottom up to
    height above it (or to its top)."""
    top = o.top if height is None else o.bottom + height
    bottom = o.bottom - below
    size = [depth, top - bottom, o.width + 0.4]
    pos = [offset - depth / 2, (bottom + top) / 2, o.along]
    return node("Frame" + name, rotation=[0, yaw, 0], children=[
        trigger(name, pos, size, "OverflowDetector")])


def box_walls(width, depth, height, openings):
    """Four walls around a width x depth floor; openings maps a side (+x, -x, +z, -z) to its openings."""
    sides = [("WallPosX", "+x", 0, width / 2, depth + 2 * WALL), ("WallNegZ", "-z", 90, depth / 2, width + 2 * WALL),
             ("WallNegX", "-x", 180, width / 2, depth + 2 * WALL), ("WallPosZ", "+z", 270, depth / 2, width + 2 * WALL)]
    return [wall(name, yaw, off, span, height, openings.get(side, ())) for name, side, yaw, off, span in sides]


YAW = {"+x": 0, "-z": 90, "-x": 180, "+z": 270}


def half(side, width, depth):
    return width / 2 if side in ("+x", "-x") else depth / 2


def ball_kind(scale=(0.45, 0.9)):
    return {"template": "prefabs/items/RudeRuru.json", "materialList": [mat(m) for m in BALL_MATERIALS],
            "density": 2.38, "scaleRange": list(scale)}


def cube_kind(scale=(0.45, 0.8)):
    return {"template": "prefabs/items/DropCube.json", "materialList": [mat(m) for m in CUBE_MATERIALS],
            "density": 0.8, "scaleRange": list(scale)}


# The shaker's jolts move the body 2 of its own units at up to 20 units a second: at the size of these containers
# that would throw the balls out over the walls. The body therefore hangs under a frame scaled down by JOLT and
# is scaled back up itself, so its parts keep their size while a jolt moves it only JOLT times as far and fast.
# At this share a jolt tosses the balls left lying below a sill up into its detector often enough that a few
# shakes can empty a container, and seldom enough that a small stock can be lost. Tilts are angles and keep
# their full strength.
JOLT = 0.45


def level(name_id, body, detector_sets, kinds, drop_point=(0, 0, 0), container_top=3.0, look=(0, 2.0, 0),
          camera=(0, 9.5, -10.5), fov=44.0, linear_position=True, hiatus=0.6, jolt=JOLT):
    """Assembles a level set around a container body."""
    drop_height = container_top + 2.0
    dropper = node("Dropper", [drop_point[0], drop_height, drop_point[2]], components=[
        {"type": "Dropper", "minHiatus": hiatus, "dropPoint": "Dropper/DropPoint", "positionVariation": 0.35,
         "startReady": True, "dropItemList": kinds}], children=[
        node("DropPoint", [0, -0.6, 0]),
        node("Nozzle", [0, 0.3, 0], scale=[1.1, 0.6, 1.1],
             components=[{"type": "MeshRenderer", "mesh": "cylinder", "material": mat("dropper")}])])
    lamp = node("Lamp", [drop_point[0] + 1.3, drop_height + 0.3, drop_point[2]], scale=[0.5, 0.5, 0.5], components=[
        {"type": "MeshRenderer", "mesh": "sphere", "material": mat("lamp_paused")},
        {"type": "LampController", "readyMaterial": mat("lamp_ready"), "pausedMaterial": mat("lamp_paused"),
         "occupiedMaterial": mat("lamp_occupied")}])
    container = node("Container", [0, 0, 0], scale=[jolt] * 3, components=[
        {"type": "Container", "detectorDoorSetList": detector_sets}], children=[
        node("Body", scale=[1 / jolt] * 3, components=[
            {"type": "ShakeController", "linearRotationalAdjustment": True,
             "linearPositionalAdjustment": linear_position}], children=body)])
    # Whatever leaves the container, through a door or over a wall, lands on the ground and in the collector.
    ground = solid("Ground", [0, -4.25, 0], [GROUND, 0.5, GROUND], "ground", "physics/plastic.json")
    collector = trigger("Collector", [0, -3.6, 0], [GROUND, 1.2, GROUND], "DropItemCollector")
    root = node("Level", components=[{
        "type": "DropperContainerSet", "nameID": name_id, "dropper": "Dropper", "container": "Container",
        "dropItemCollector": "Collector", "shakeController": "Container/Body", "lampController": "Lamp",
        "lookTarget": "LookTarget", "initialCameraPosition": "CameraPosition", "initialFOV": fov}], children=[
        dropper, lamp, container, ground, collector, node("LookTarget", list(look)), node("CameraPosition", list(camera))])
    return {"root": root}


def group(detector_path, door_paths):
    return {"overflowDetector": detector_path, "doorList": door_paths}


B = "Container/Body/"

# Every door of a level is an overflow: a wide, tall opening whose sill lies well above the floor, watched by a
# thin detector along the wall from a little over the sill up to the top. The floors slope down to the walls that
# hold the doors and the balls fall in out of the detectors' reach, so a few balls lie on the floor below sill
# and detector and nothing leaves; only a pile that has grown up past a sill opens its door, and then the balls
# above the sill spill out. A shake can still throw a few of a small stock up into a detector.


def sloped_floor(name, w, d, tilt, down, span=None, end=None, lift=0.0):
    """A floor sloping down to the side down (+x, -x, +z or -z), where it meets the wall at height lift. span is
    its length towards that side (the whole floor by default) and end where it ends on that side (the wall)."""
    along = w if down in ("+x", "-x") else d
    across = d if down in ("+x", "-x") else w
    span = along if span is None else span
    end = along / 2 if end is None else end
    t = math.radians(tilt)
    rise = span * math.tan(t)
    # In the frame the floor runs down towards +x; its top face passes through (end, 0).
    cx = end - span / 2 - math.sin(t) * WALL / 2
    cy = lift + rise / 2 - math.cos(t) * WALL / 2
    slab = solid(name, [cx, cy, 0], [span / math.cos(t) + 2 * WALL, WALL, across + 2 * WALL], "container_floor",
                 rotation=[0, 0, -tilt], outer=DOWN_Y)
    return node("Frame" + name, rotation=[0, YAW[down], 0], children=[slab])


def ridge_floor(w, d, tilt, lift=0.0):
    """A floor in two halves sloping from a ridge along the middle down to the +x and -x walls."""
    return [sloped_floor("FloorPosX", w, d, tilt, "+x", w / 2, lift=lift),
            sloped_floor("FloorNegX", w, d, tilt, "-x", w / 2, lift=lift)]


def weir(span, sill, top=2.6, margin=0.35, along=0.0):
    """A wide opening over most of a wall of inner length span, from its sill almost up to the wall's top, so the
    whole pile above the sill can run out."""
    return Opening(along, sill, top, span - 2 * margin)


# Where a floor runs down to a door, it meets the door's wall this far below the sill: the balls lying against
# a closed door keep their centres over the sill, so they roll out once it opens instead of staying in a well
# below it. Such a floor is lifted, and its detector with it and RAISE higher still: with fewer balls left behind,
# a door that wants a slightly bigger pile keeps a small stock inside, so games still end.
LIP = 0.2
RAISE = 0.25


def sill_detector(name, yaw, offset, o, depth=0.4, top=3.0, above=0.6, reach=None):
    """The detector of a door, from a little over its sill (or from the height reach, where a ball bouncing off
    the floor stays below it) up to the top of the walls: a ball rolling on the floor stays below it, and a ball
    arriving on the pile by the door enters it even while the balls below lie still in it."""
    if reach is not None:
        above = reach - o.bottom
    return detector(name, yaw, offset, o, depth=depth, height=top - o.bottom, below=-above)


def high_low():
    """Two sliding doors at different heights over a ridged floor: the lower one takes most of the overflow."""
    w, d = 2.6, 4.0
    low = weir(d, 0.5)
    high = weir(d, 1.1)
    body = ridge_floor(w, d, 10.0)
    body += box_walls(w, d, 3.0, {"+x": [low], "-x": [high]})
    body += [sliding_door("DoorLow", YAW["+x"], half("+x", w, d), low),
             sliding_door("DoorHigh", YAW["-x"], half("-x", w, d), high),
             sill_detector("DetectorLow", YAW["+x"], half("+x", w, d), low, reach=1.5),
             sill_detector("DetectorHigh", YAW["-x"], half("-x", w, d), high, reach=1.9)]
    sets = [group(B + "FrameDetectorLow/DetectorLow", [B + "FrameDoorLow/DoorLow"]),
            group(B + "FrameDetectorHigh/DetectorHigh", [B + "FrameDoorHigh/DoorHigh"])]
    return level("LEVEL_NAME_HIGH_LOW", body, sets, [ball_kind()])


def hinges():
    """A floor sloping down to a drawbridge, with a sliding door and a swing door in the side walls by the
    drawbridge's corners, each opened by its own detector over its sill."""
    w, d = 4.0, 2.6
    bridge = weir(w, 0.3)
    # Each side wall's opening lies at its end by the drawbridge: the -x wall's Z runs towards -z, the +x
    # wall's towards +z.
    slide = Opening(d / 2 - 0.8, 0.45, 2.4, 1.2)
    swing = Opening(-(d / 2 - 0.8), 0.45, 2.4, 1.2)
    body = [sloped_floor("Floor", w, d, 9.0, "-z")]
    body += box_walls(w, d, 3.0, {"-x": [slide], "+x": [swing], "-z": [bridge]})
    body += [sliding_door("DoorSlide", YAW["-x"], half("-x", w, d), slide, direction="side"),
             swing_door("DoorSwing", YAW["+x"], half("+x", w, d), swing),
             drawbridge("DoorBridge", YAW["-z"], half("-z", w, d), bridge),
             sill_detector("DetectorSlide", YAW["-x"], half("-x", w, d), slide),
             sill_detector("DetectorSwing", YAW["+x"], half("+x", w, d), swing),
             sill_detector("DetectorBridge", YAW["-z"], half("-z", w, d), bridge, above=0.0)]
    sets = [group(B + "FrameDetectorSlide/DetectorSlide", [B + "FrameDoorSlide/DoorSlide"]),
            group(B + "FrameDetectorSwing/DetectorSwing", [B + "FrameDoorSwing/DoorSwing"]),
            group(B + "FrameDetectorBridge/DetectorBridge", [B + "FrameDoorBridge/DoorBridge"])]
    # Softer jolts than elsewhere: full ones have left a ball stranded outside the container, out of the
    # collector's reach. Jolts this soft seldom lift the last balls by the drawbridge far, so its detector starts
    # at the sill.
    return level("LEVEL_NAME_HINGES", body, sets, [ball_kind()], drop_point=(0, 0, 0.1), jolt=0.35)


def slope():
    """A floor tilted down towards a dead end; the door sits in the side wall above the low end, so the balls
    gather there and have to fill it up to the sill."""
    w, d = 4.4, 2.4
    tilt = 8.0
    cross = 4.0  # the floor also leans towards the door's wall
    drop = (w / 2) * math.tan(math.radians(tilt))
    door = Opening(w / 2 - 1.2, -drop + 0.5, 2.6, 2.0)  # along the +z wall, whose Z runs towards -x
    # The floor's surface runs from +drop at +x to -drop at -x, before it leans and is lifted so that it meets the
    # door's wall at the opening's low end LIP below the sill.
    low_end = -(door.along + door.width / 2)
    lift = door.bottom - LIP - low_end * math.tan(math.radians(tilt)) + (d / 2) * math.tan(math.radians(cross))
    floor_ = solid("Floor", [0, -WALL / 2, 0], [w / math.cos(math.radians(tilt)) + 2 * WALL, WALL, d + 2 * WALL],
                   "container_floor", rotation=[0, 0, tilt], outer=DOWN_Y)
    body = [node("FrameFloor", [0, lift, 0], [cross, 0, 0], children=[floor_])]
    body += box_walls(w, d, 3.0, {"+z": [door]})
    body += [sliding_door("Door", YAW["+z"], half("+z", w, d), door),
             sill_detector("Detector", YAW["+z"], half("+z", w, d), door, reach=door.bottom + 0.9 + lift + RAISE)]
    sets = [group(B + "FrameDetector/Detector", [B + "FrameDoor/Door"])]
    return level("LEVEL_NAME_SLOPE", body, sets, [ball_kind()], drop_point=(-0.9, 0, 0.0))


def twin():
    """Two chambers: items fill the first up to the inner door's sill, spill into the second, whose floor runs
    steeply down to the exit door, and leave the container there."""
    w, d = 6.0, 2.4
    divider = 0.8  # the divider's face towards the first chamber
    inner = weir(d, 0.6, margin=0.2)
    exit_ = Opening(0.0, 0.0, 1.4, d - 0.4)
    lift = inner.bottom - LIP
    body = [sloped_floor("FloorFirst", w, d, 8.0, "+x", w / 2 + divider, divider, lift=lift)]
    body.append(sloped_floor("FloorSecond", w, d, 16.0, "+x", w / 2 - divider - WALL))
    body += box_walls(w, d, 3.0, {"+x": [exit_]})
    body += [wall("Divider", 0, divider, d, 3.0, [inner], outside=False),
             sliding_door("DoorInner", 0, divider, inner, direction="side"),
             sliding_door("DoorExit", YAW["+x"], half("+x", w, d), exit_),
             sill_detector("DetectorInner", 0, divider, inner, depth=0.4, reach=inner.bottom + 0.6 + lift + RAISE),
             detector("DetectorExit", YAW["+x"], half("+x", w, d), exit_, depth=1.0)]
    sets = [group(B + "FrameDetectorInner/DetectorInner", [B + "FrameDoorInner/DoorInner"]),
            group(B + "FrameDetectorExit/DetectorExit", [B + "FrameDoorExit/DoorExit"])]
    return level("LEVEL_NAME_TWIN", body, sets, [ball_kind((0.45, 0.85))], drop_point=(-1.0, 0, 0),
                 camera=(0, 10.5, -11.5))


def funnel():
    """A narrow funnel over a short dead-end chute; the door is a wide opening in the straight rim above the
    funnel's slopes, so the chute and the whole funnel must fill before anything can leave."""
    neck = 1.4        # inner width of the chute
    chute = 0.4       # chute height; the funnel starts at its top
    top = 3.0         # inner width at the funnel's rim
    rise = 0.6        # height of the sloped part
    rim = 1.6         # straight rim above the slope
    run = (top - neck) / 2
    angle = math.degrees(math.atan2(rise, run))
    length = math.hypot(run, rise) + 0.2
    body = []
    # The sloped sides, their inner face on the line from the neck's edge to the rim. They collide as drawn: their
    # outer edge already reaches out under the rim walls, past which the balls leaving fall.
    for name, yaw in (("SlopePosX", 0), ("SlopeNegZ", 90), ("SlopeNegX", 180), ("SlopePosZ", 270)):
        # The extra length reaches up past the rim line; the bottom end stops at the neck's edge.
        ux, uy = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        cx = neck / 2 + run / 2 + ux * 0.1
        cy = chute + rise / 2 + uy * 0.1
        nx, ny = math.sin(math.radians(angle)), -math.cos(math.radians(angle))  # outward normal
        centre = [cx + nx * WALL / 2, cy + ny * WALL / 2, 0]
        body.append(node("Frame" + name, rotation=[0, yaw, 0], children=[
            solid(name, centre, [length, WALL, top + 2 * WALL], "funnel", "physics/glass.json",
                  rotation=[0, 0, angle])]))
    # The chute's four walls and its floor.
    for name, yaw in (("ChutePosX", 0), ("ChuteNegZ", 90), ("ChuteNegX", 180), ("ChutePosZ", 270)):
        body.append(node("Frame" + name, rotation=[0, yaw, 0], children=[
            solid(name, [neck / 2 + WALL / 2, (chute - 0.6) / 2, 0], [WALL, chute + 0.6, neck + 2 * WALL], "funnel",
                  "physics/glass.json", outer=OUT_X)]))
    body.append(solid("ChuteFloor", [0, -WALL / 2, 0], [neck + 2 * WALL, WALL, neck + 2 * WALL], "container_floor",
                      outer=DOWN_Y))
    lo = chute + rise - 0.2   # the rim walls reach down only to the top of the slope
    hi = chute + rise + rim
    door = weir(top, chute + rise - 0.05, top=hi - 0.3)
    body += box_walls(top, top, hi, {"+x": [door]})
    for w in body[-4:]:
        for part in w["children"]:
            bottom = part["position"][1] - part["scale"][1] / 2
            upper = part["position"][1] + part["scale"][1] / 2
            if bottom < lo:
                part["position"][1] = r((lo + upper) / 2)
                part["scale"][1] = r(upper - lo)
    body.append(sliding_door("Door", 0, top / 2, door, direction="side"))
    body.append(sill_detector("Detector", 0, top / 2, door, depth=0.4, top=hi))
    sets = [group(B + "FrameDetector/Detector", [B + "FrameDoor/Door"])]
    return level("LEVEL_NAME_FUNNEL", body, sets, [ball_kind((0.4, 0.8))], container_top=hi,
                 drop_point=(0.6, 0, 0), look=(0, 2.5, 0), camera=(0, 10.5, -10.5))


def mixed():
    """Balls and cubes in one box over a ridged floor with a door on each side; cubes do not roll, so the pile
    they make holds until the items behind it or a shake push it over a sill."""
    w, d = 2.8, 4.4
    east = weir(d, 0.9)
    west = weir(d, 0.9)
    lift = east.bottom - LIP
    body = ridge_floor(w, d, 10.0, lift)
    body += box_walls(w, d, 3.0, {"+x": [east], "-x": [west]})
    body += [sliding_door("DoorEast", YAW["+x"], half("+x", w, d), east, direction="side"),
             sliding_door("DoorWest", YAW["-x"], half("-x", w, d), west, direction="side"),
             sill_detector("DetectorEast", YAW["+x"], half("+x", w, d), east, depth=0.5, reach=1.9 + lift + RAISE),
             sill_detector("DetectorWest", YAW["-x"], half("-x", w, d), west, depth=0.5, reach=1.9 + lift + RAISE)]
    # Either detector opens both doors.
    doors = [B + "FrameDoorEast/DoorEast", B + "FrameDoorWest/DoorWest"]
    sets = [group(B + "FrameDetectorEast/DetectorEast", doors), group(B + "FrameDetectorWest/DetectorWest", doors)]
    return level("LEVEL_NAME_MIXED", body, sets, [ball_kind(), cube_kind()], camera=(0, 10.5, -11.5))


def steps():
    """Three sliding doors side by side in one wall, their sills a step apart: the pile opens the lowest first,
    and only a tall pile or a good shake reaches the highest."""
    w, d = 2.6, 4.4
    width = 1.25
    gates = [Opening(-1.35, 0.5, 2.4, width), Opening(0.0, 0.8, 2.4, width), Opening(1.35, 1.1, 2.4, width)]
    lift = gates[0].bottom - LIP
    body = [sloped_floor("Floor", w, d, 10.0, "+x", lift=lift)]
    body += box_walls(w, d, 3.0, {"+x": gates})
    sets = []
    for index, gate in enumerate(gates):
        door, sensor = "Door%d" % index, "Detector%d" % index
        body += [sliding_door(door, YAW["+x"], half("+x", w, d), gate),
                 sill_detector(sensor, YAW["+x"], half("+x", w, d), gate, reach=gate.bottom + 0.6 + lift + RAISE)]
        sets.append(group(B + "Frame%s/%s" % (sensor, sensor), [B + "Frame%s/%s" % (door, door)]))
    return level("LEVEL_NAME_STEPS", body, sets, [ball_kind()], drop_point=(-0.5, 0, 0), camera=(0, 10.5, -11.5), hiatus=0.3)


def post(name, x, z, height=2.4, side=0.3):
    return solid(name, [x, height / 2 - 0.5, z], [side, height + 1.0, side], "funnel", "physics/metal.json",
                 rotation=[0, 45, 0])


def pillars():
    """Posts standing inside a box split the falling balls and hold up the pile between them, so it grows
    unevenly towards the two doors."""
    w, d = 3.4, 3.4
    east = weir(d, 0.65)
    west = weir(d, 0.65)
    lift = east.bottom - LIP
    body = ridge_floor(w, d, 8.0, lift)
    body += box_walls(w, d, 3.0, {"+x": [east], "-x": [west]})
    body += [post("PostA", 0.75, 0.85), post("PostB", -0.75, 0.85), post("PostC", 0.75, -0.85),
             post("PostD", -0.75, -0.85)]
    body += [sliding_door("DoorEast", YAW["+x"], half("+x", w, d), east),
             sliding_door("DoorWest", YAW["-x"], half("-x", w, d), west, direction="side"),
             sill_detector("DetectorEast", YAW["+x"], half("+x", w, d), east, reach=1.45 + lift + RAISE),
             sill_detector("DetectorWest", YAW["-x"], half("-x", w, d), west, reach=1.45 + lift + RAISE)]
    sets = [group(B + "FrameDetectorEast/DetectorEast", [B + "FrameDoorEast/DoorEast"]),
            group(B + "FrameDetectorWest/DetectorWest", [B + "FrameDoorWest/DoorWest"])]
    return level("LEVEL_NAME_PILLARS", body, sets, [ball_kind()], drop_point=(0.0, 0, 0.3), hiatus=0.3)


def trapdoor():
    """A floor sloping away from a trapdoor across the container: a ball that rolls up onto the trapdoor opens
    it and falls through, so the balls are dropped at the low end and the pile or a tilt must carry them up."""
    w, d = 3.6, 2.8
    tilt = 6.0
    span, hole = 2.2, 1.1
    h = span * math.tan(math.radians(tilt))
    x0 = -w / 2 + span            # the hinge, at the trapdoor's low edge
    x1 = x0 + hole
    body = [sloped_floor("Floor", w, d, tilt, "-x", span)]
    body.append(solid("Ledge", [(x1 + w / 2) / 2 + WALL / 2, h - WALL / 2, 0], [w / 2 - x1 + WALL, WALL, d + 2 * WALL],
                      "container_floor", outer=DOWN_Y))
    body += box_walls(w, d, 3.0, {})
    plate = solid("Plate", [hole / 2, -WALL / 2, 0], [hole - 0.04, WALL, d], "door", "physics/metal.json", outer=DOWN_Y)
    body.append(node("Trapdoor", [x0, h, 0], components=[
        door_settings([x0, h, 0], [x0, h, 0], [0, 0, -80], [0, 0, 0], duration=1.5)], children=[plate]))
    body.append(trigger("Detector", [x0 + hole / 2, h + 0.15, 0], [hole - 0.1, 0.2, d - 0.1], "OverflowDetector"))
    sets = [group(B + "Detector", [B + "Trapdoor"])]
    return level("LEVEL_NAME_TRAPDOOR", body, sets, [ball_kind()], drop_point=(-1.3, 0, 0), hiatus=0.3)


def seesaw():
    """The whole floor is a plate on a pivot, tipped down to a dead end; when the pile there reaches its
    detector the plate tips the other way and the exit at its far end opens, and balls roll out until both
    close again."""
    w, d = 3.8, 2.6
    tilt = 8.0
    reach = (w / 2) * math.sin(math.radians(tilt))
    exit_ = Opening(0.0, -reach - 0.3, 1.2, d - 0.3)
    body = box_walls(w, d, 3.0, {"+x": [exit_]})
    plate = solid("Plate", [0, -WALL / 2, 0], [w - 0.04, WALL, d], "container_floor", "physics/wood.json", outer=DOWN_Y)
    body.append(node("Seesaw", [0, 0, 0], [0, 0, tilt], components=[
        door_settings([0, 0, 0], [0, 0, 0], [0, 0, -3.0], [0, 0, tilt], duration=3.0, open_speed=1.5,
                      close_speed=1.0)], children=[plate]))
    body.append(sliding_door("DoorExit", YAW["+x"], half("+x", w, d), exit_))
    body.append(trigger("Detector", [-w / 2 + 0.4, 1.3, 0], [0.7, 0.4, d - 0.1], "OverflowDetector"))
    sets = [group(B + "Detector", [B + "Seesaw", B + "FrameDoorExit/DoorExit"])]
    return level("LEVEL_NAME_SEESAW", body, sets, [ball_kind()], drop_point=(0.2, 0, 0), hiatus=0.3)


def barrier():
    """A low bar across the floor: the balls roll down to it and gather in front of it, and whatever gets over
    it rolls down the far side into an exit that opens for anything arriving there."""
    w, d = 5.0, 2.4
    bar = 0.2     # the bar's face towards the drop
    bar_top = 0.8  # above the near floor, which meets the bar at height 0
    exit_ = Opening(0.0, 0.0, 1.2, d - 0.4)
    body = [sloped_floor("FloorNear", w, d, 6.0, "+x", w / 2 + bar, bar)]
    body.append(sloped_floor("FloorFar", w, d, 6.0, "+x", w / 2 - bar))
    body.append(solid("Bar", [bar + WALL / 2, (bar_top + WALL_BOTTOM) / 2, 0], [WALL * 1.5, bar_top - WALL_BOTTOM, d],
                      "funnel", "physics/metal.json"))
    body += box_walls(w, d, 3.0, {"+x": [exit_]})
    body += [sliding_door("DoorExit", YAW["+x"], half("+x", w, d), exit_),
             detector("DetectorExit", YAW["+x"], half("+x", w, d), exit_, depth=1.6)]
    sets = [group(B + "FrameDetectorExit/DetectorExit", [B + "FrameDoorExit/DoorExit"])]
    return level("LEVEL_NAME_BARRIER", body, sets, [ball_kind()], drop_point=(-1.2, 0, 0), camera=(0, 10.5, -11.5), hiatus=0.3)


def crates():
    """Mostly cubes on a steep floor down to a wide sliding door: they slide rather than roll and jam against
    each other, and the few balls among them keep the pile moving."""
    w, d = 4.0, 2.6
    gate = weir(w, 0.65)
    body = [sloped_floor("Floor", w, d, 14.0, "-z")]
    body += box_walls(w, d, 3.0, {"-z": [gate]})
    body += [sliding_door("DoorGate", YAW["-z"], half("-z", w, d), gate, direction="side"),
             sill_detector("DetectorGate", YAW["-z"], half("-z", w, d), gate, above=0.4)]
    sets = [group(B + "FrameDetectorGate/DetectorGate", [B + "FrameDoorGate/DoorGate"])]
    return level("LEVEL_NAME_CRATES", body, sets, [cube_kind(), cube_kind((0.5, 0.7)), ball_kind()],
                 drop_point=(0, 0, 0.4), hiatus=0.3)


def items():
    ball = {"root": node("RudeRuru", components=[
        {"type": "SphereCollider", "radius": 0.5, "material": "physics/rubber.json"},
        {"type": "Rigidbody", "mass": 1},
        {"type": "MeshRenderer", "mesh": "sphere", "material": mat("ball_red"), "instanced": True},
        {"type": "RudeRuru", "hittingSound": HIT_SOUND, "relativeVelocityThreshold": 2}])}
    cube = {"root": node("DropCube", components=[
        {"type": "BoxCollider", "size": [1, 1, 1], "material": "physics/wood.json"},
        {"type": "Rigidbody", "mass": 1},
        {"type": "MeshRenderer", "mesh": "cube", "material": mat("cube_wood"), "instanced": True},
        {"type": "DropCube", "hittingSound": HIT_SOUND, "relativeVelocityThreshold": 2}])}
    return {"RudeRuru": ball, "DropCube": cube}


LEVELS = [("01_HighLow", high_low), ("02_Hinges", hinges), ("03_Slope", slope), ("04_Twin", twin),
          ("05_Funnel", funnel), ("06_Mixed", mixed), ("07_Steps", steps), ("08_Pillars", pillars),
          ("09_Trapdoor", trapdoor), ("10_Seesaw", seesaw), ("11_Barrier", barrier), ("12_Crates", crates)]


def dumps(v, indent=""):
    """JSON with one key per line and short lists of plain values on one line."""
    inner = indent + "  "
    if isinstance(v, dict):
        if not v:
            return "{}"
        items = ["%s%s: %s" % (inner, json.dumps(k), dumps(x, inner)) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + indent + "}"
    if isinstance(v, list):
        if all(not isinstance(x, (dict, list)) for x in v):
            return "[" + ", ".join(json.dumps(x) for x in v) + "]"
        return "[\n" + ",\n".join(inner + dumps(x, inner) for x in v) + "\n" + indent + "]"
    return json.dumps(v)


def outputs():
    """Every file the tool writes, as its path below assets/ and its text."""
    files = {}
    for name, m in MATERIALS.items():
        files[os.path.join("materials", name + ".json")] = m
    for name, doc in items().items():
        files[os.path.join("prefabs", "items", name + ".json")] = doc
    for name, make in LEVELS:
        files[os.path.join("prefabs", "levels", name + ".json")] = make()
    return {path: dumps(doc) + "\n" for path, doc in files.items()}


def stale(assets):
    """The files below assets that are missing or differ from what the tool writes now."""
    found = []
    for path, text in sorted(outputs().items()):
        try:
            with open(os.path.join(assets, path), encoding="utf-8") as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same:
            found.append(path)
    return found


def main(argv):
    """levelgen.py writes the files; levelgen.py --check [ASSETS] says which committed ones are out of date."""
    if argv[:1] == ["--check"]:
        assets = argv[1] if len(argv) > 1 else ASSETS
        out_of_date = stale(assets)
        for path in out_of_date:
            print("levelgen: %s is not what the tool writes; run tools/levelgen/levelgen.py" % path)
        return 1 if out_of_date else 0
    for path, text in outputs().items():
        full = os.path.join(ASSETS, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
