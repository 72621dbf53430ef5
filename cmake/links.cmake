# Where the game's links lead. One that is left empty opens credits/credits.html.
set(TARNWICK_MAKER_LINK "" CACHE STRING "The maker's page on a social network")
set(TARNWICK_MUSIC_LINK "" CACHE STRING "The source of the music")
set(TARNWICK_ADVENTURERS_LINK "" CACHE STRING "The source of the adventurers' pictures")
set(TARNWICK_ROOM_ICONS_LINK "" CACHE STRING "The page of the room icons' artist")
set(TARNWICK_DESKTOP_STORE_LINK "" CACHE STRING "The game's page in the desktop store")
set(TARNWICK_ANDROID_STORE_LINK "" CACHE STRING "The game's page in the Android store")
set(TARNWICK_IOS_STORE_LINK "" CACHE STRING "The game's page in the iOS store")

# Whom the credit lines name.
set(TARNWICK_MUSIC_CREDIT "Tarnwick" CACHE STRING "The name of the music's source")
set(TARNWICK_ROOM_ICONS_CREDIT "Tarnwick" CACHE STRING "The name of the room icons' artist")
