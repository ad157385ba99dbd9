#!/bin/sh
# Palette-quantises a rendered PNG in place where it looks the same. pngquant leaves the
# full-colour file as it is when 256 colours cannot keep the picture within its quality floor
# (exit 99: soft gradients, glows) or when the file would not shrink (exit 98).
pngquant --quality=85-100 --speed 1 --strip --skip-if-larger --force --ext .png "$1"
status=$?
[ $status -eq 0 ] || [ $status -eq 98 ] || [ $status -eq 99 ]
