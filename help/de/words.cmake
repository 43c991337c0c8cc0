# The window's words that the pages quote, as each program shows them in this language: the start button, the
# word for its work in the list's name („Zu kodierende Dateien“) and the work after which the program exits when asked.
set(HELP_WORDS_tolvane_BUTTON "Kodieren")
set(HELP_WORDS_tolvane_BUTTON_WORD "kodierende")
set(HELP_WORDS_tolvane_AFTER "Kodieren")
set(HELP_WORDS_mirrosk_BUTTON "Dekodieren")
set(HELP_WORDS_mirrosk_BUTTON_WORD "dekodierende")
set(HELP_WORDS_mirrosk_AFTER "Dekodieren")
