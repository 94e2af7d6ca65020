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

/* Dialog controls. OK and Cancel carry the system's own numbers (IDOK, IDCANCEL). */
#define IDC_OK 1
#define IDC_CANCEL 2

/* Configuration dialog (106). */
#define IDC_CAMERA_SPEED 1002
#define IDC_DISPLAY_SETTINGS 1006
#define IDC_AUDIO_DEFAULT 1014
#define IDC_AUDIO_PATH 1015
#define IDC_AUDIO_BROWSE 1016
#define IDC_FONT_COLOUR 1017
#define IDC_COLOUR_SWATCH 1018
#define IDC_MORE_AMBIENT 1023
#define IDC_MORE_STARS 1024
#define IDC_SPEED_SLOW 1025
#define IDC_SPEED_FAST 1026
#define IDC_SPEED_MARKS 1027
#define IDC_AUDIO_CUSTOM 1033
#define IDC_HOME_PAGE_LINK 1035
#define IDC_SHOW_PLANET_INFO 1037
#define IDC_SHOW_DUST 1038
#define IDC_ENGINE_SOUND 1039
#define IDC_MUTE_ALL 1040
#define IDC_CAMERA_QUICK_TRAVEL 2219
#define IDC_CAMERA_SLOW_ACROSS 2220
#define IDC_CAMERA_SPACE_RACE 2221
#define IDC_CAMERA_FLY_AND_FLY 2222
#define IDC_CAMERA_PLANET_JUMPING 2223
#define IDC_SHOW_NAMES 2227
#define IDC_SHOW_FPS 2228
#define IDC_SET_DEFAULTS 2229

/* Display settings dialogs (200: one adapter, 201: one tab per monitor). */
#define IDC_USE_DESKTOP 1029
#define IDC_MONITOR_TABS 2000
#define IDC_MONITOR_TAB_FORMAT 2001
#define IDC_ADAPTER_NAME 2002
#define IDC_RENDERING_STATUS 2003
#define IDC_MONITOR_USAGE_GROUP 2006
#define IDC_MONITOR_SHOW 2007
#define IDC_MONITOR_BLACK 2008
#define IDC_DISPLAY_MODE_GROUP 2009
#define IDC_DISPLAY_MODE_LABEL 2010
#define IDC_DISPLAY_MODE_LIST 2011
#define IDC_AUTOMATIC_TEXT 2012
#define IDC_AUTOMATIC_NOTE 2013
#define IDC_GENERAL_GROUP 2014
#define IDC_ALL_SCREENS_SAME 2015
#define IDC_MODE_FORMAT 2016
