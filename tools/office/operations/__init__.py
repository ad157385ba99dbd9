"""The table of operation modules: the office scene holds one instance of each, in this order,
and the level driver's operation list is theirs. To add an operation, add its module next to
this file and one row here (see tools/office/README.md)."""
from . import (bad_smell, braces, microbes, remove_caries, remove_pus, saliva_ejector, showel, stickers, tongue_cleaning,
               tooth_brush, tooth_paste, tooth_stone, tweezers, uv_lamp, whitener, x_ray, x_ray_showel)

TABLE = [
    tooth_stone,
    x_ray,
    x_ray_showel,
    tweezers,
    braces,
    stickers,
    microbes,
    bad_smell,
    remove_pus,
    saliva_ejector,
    tongue_cleaning,
    remove_caries,
    showel,
    uv_lamp,
    tooth_paste,
    tooth_brush,
    whitener,
]
