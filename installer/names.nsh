; Names both installer scripts use: what is installed where, and the keys they write.
!define PRODUCT "Orbivane"
!define PUBLISHER "Vantorel"
!define SAVER_FILE "orbivane.scr"
!define SOUNDTRACK_FILE "orbivane-soundtrack.mp3"
!define USER_SETUP_FILE "orbivane-user-setup.exe"
!define SETTINGS_KEY "Software\Vantorel\Screensavers\Orbivane"
