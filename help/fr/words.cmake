# The window's words that the pages quote, as each program shows them in this language: the start button, the
# word for its work in the list's name (« Fichiers à encoder ») and the work after which the program exits when asked.
set(HELP_WORDS_tolvane_BUTTON "Encoder")
set(HELP_WORDS_tolvane_BUTTON_WORD "encoder")
set(HELP_WORDS_tolvane_AFTER "l’encodage")
set(HELP_WORDS_mirrosk_BUTTON "Décoder")
set(HELP_WORDS_mirrosk_BUTTON_WORD "décoder")
set(HELP_WORDS_mirrosk_AFTER "le décodage")
