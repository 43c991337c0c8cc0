# The window's words that the pages quote, as each program shows them in this language: the start button and the
# word for its work in the list's name ("Files to encode").
set(HELP_WORDS_tolvane_BUTTON "Encode")
set(HELP_WORDS_tolvane_BUTTON_WORD "encode")
set(HELP_WORDS_mirrosk_BUTTON "Decode")
set(HELP_WORDS_mirrosk_BUTTON_WORD "decode")
