/* Resource ids: the program's external interface. Included by orbivane.rc and
   by the C++ code, so each number is written once. Plain macros: the resource
   compiler reads nothing else. */
#pragma once

/* Strings. */
#define IDS_TITLE 1
#define IDS_ERROR_FIRST 2100
#define IDS_ERROR_LAST 2112
#define IDS_RENDERING_HARDWARE 2210
#define IDS_RENDERING_SOFTWARE 2211
#define IDS_RENDERING_NONE 2212

/* Icon, dialogs and bitmaps. */
#define IDI_ORBIVANE 101
#define IDD_SETTINGS 106
#define IDD_DISPLAY_ONE_MONITOR 200
#define IDD_DISPLAY_MONITORS 201
#define IDB_SETTINGS_PICTURE 153
#define IDB_HOME_PAGE_LINK 165

/* Camera paths, type "CAM". */
#define IDR_CAMERA_QUICK_TRAVEL 170
#define IDR_CAMERA_SLOW_ACROSS 175
#define IDR_CAMERA_SPACE_RACE 176
#define IDR_CAMERA_FLY_AND_FLY 177
#define IDR_CAMERA_PLANET_JUMPING 178

/* Textures, type "DDS". Sky faces +X, -X, +Y, -Y, +Z, -Z. */
#define IDR_SKY_POS_X 112
#define IDR_SKY_NEG_X 111
#define IDR_SKY_POS_Y 113
#define IDR_SKY_NEG_Y 109
#define IDR_SKY_POS_Z 110
#define IDR_SKY_NEG_Z 108
#define IDR_STARS_POS_X 159
#define IDR_STARS_NEG_X 158
#define IDR_STARS_POS_Y 154
#define IDR_STARS_NEG_Y 156
#define IDR_STARS_POS_Z 157
#define IDR_STARS_NEG_Z 155

/* Planet surfaces, catalogue records 1 to 9. */
#define IDR_SURFACE_PLUTO 135
#define IDR_SURFACE_NEPTUNE 138
#define IDR_SURFACE_URANUS 144
#define IDR_SURFACE_SATURN 145
#define IDR_SURFACE_JUPITER 146
#define IDR_SURFACE_MARS 147
#define IDR_SURFACE_EARTH 148
#define IDR_SURFACE_VENUS 149
#define IDR_SURFACE_MERCURY 150

/* Sprites and the ring. */
#define IDR_PLANET_GLOW 137
#define IDR_SUN_GLOW 141
#define IDR_FLARE_CIRCLE 142
#define IDR_FLARE_BURST 143
#define IDR_DUST 179
#define IDR_RING 151

/* Name labels, catalogue records 0 to 9. */
#define IDR_LABEL_SUN 201
#define IDR_LABEL_PLUTO 200
#define IDR_LABEL_NEPTUNE 199
#define IDR_LABEL_URANUS 202
#define IDR_LABEL_SATURN 203
#define IDR_LABEL_JUPITER 196
#define IDR_LABEL_MARS 197
#define IDR_LABEL_EARTH 195
#define IDR_LABEL_VENUS 194
#define IDR_LABEL_MERCURY 198
