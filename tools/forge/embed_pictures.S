/* The level pictures, embedded as read-only data; the game finds them by name. */
    .section .rodata
    .balign 16
    .global quillane_picture1_begin
    .global quillane_picture1_end
quillane_picture1_begin:
    .incbin "Picture1.jpg"
quillane_picture1_end:
    .byte 0
    .balign 16
    .global quillane_picture2_begin
    .global quillane_picture2_end
quillane_picture2_begin:
    .incbin "Picture2.jpg"
quillane_picture2_end:
    .byte 0
    .balign 16
    .global quillane_picture3_begin
    .global quillane_picture3_end
quillane_picture3_begin:
    .incbin "Picture3.jpg"
quillane_picture3_end:
    .byte 0
    .balign 16
    .global quillane_picture4_begin
    .global quillane_picture4_end
quillane_picture4_begin:
    .incbin "Picture4.jpg"
quillane_picture4_end:
    .byte 0
    .balign 16
    .global quillane_picture5_begin
    .global quillane_picture5_end
quillane_picture5_begin:
    .incbin "Picture5.jpg"
quillane_picture5_end:
    .byte 0
    .balign 16
    .global quillane_picture6_begin
    .global quillane_picture6_end
quillane_picture6_begin:
    .incbin "Picture6.jpg"
quillane_picture6_end:
    .byte 0
    .balign 16
    .global quillane_picture7_begin
    .global quillane_picture7_end
quillane_picture7_begin:
    .incbin "Picture7.jpg"
quillane_picture7_end:
    .byte 0
    .balign 16
    .global quillane_picture8_begin
    .global quillane_picture8_end
quillane_picture8_begin:
    .incbin "Picture8.jpg"
quillane_picture8_end:
    .byte 0
    .balign 16
    .global quillane_picture9_begin
    .global quillane_picture9_end
quillane_picture9_begin:
    .incbin "Picture9.jpg"
quillane_picture9_end:
    .byte 0
    .balign 16
    .global quillane_picture10_begin
    .global quillane_picture10_end
quillane_picture10_begin:
    .incbin "Picture10.jpg"
quillane_picture10_end:
    .byte 0
    .balign 16
    .global quillane_picture11_begin
    .global quillane_picture11_end
quillane_picture11_begin:
    .incbin "Picture11.jpg"
quillane_picture11_end:
    .byte 0
    .balign 16
    .global quillane_picture12_begin
    .global quillane_picture12_end
quillane_picture12_begin:
    .incbin "Picture12.jpg"
quillane_picture12_end:
    .byte 0
    .balign 16
    .global quillane_picture13_begin
    .global quillane_picture13_end
quillane_picture13_begin:
    .incbin "Picture13.jpg"
quillane_picture13_end:
    .byte 0
    .balign 16
    .global quillane_picture14_begin
    .global quillane_picture14_end
quillane_picture14_begin:
    .incbin "Picture14.jpg"
quillane_picture14_end:
    .byte 0
    .balign 16
    .global quillane_picture15_begin
    .global quillane_picture15_end
quillane_picture15_begin:
    .incbin "Picture15.jpg"
quillane_picture15_end:
    .byte 0
    .balign 16
    .global quillane_picture16_begin
    .global quillane_picture16_end
quillane_picture16_begin:
    .incbin "Picture16.jpg"
quillane_picture16_end:
    .byte 0
    .balign 16
    .global quillane_picture17_begin
    .global quillane_picture17_end
quillane_picture17_begin:
    .incbin "Picture17.jpg"
quillane_picture17_end:
    .byte 0
    .balign 16
    .global quillane_picture18_begin
    .global quillane_picture18_end
quillane_picture18_begin:
    .incbin "Picture18.jpg"
quillane_picture18_end:
    .byte 0
    .balign 16
    .global quillane_picture19_begin
    .global quillane_picture19_end
quillane_picture19_begin:
    .incbin "Picture19.jpg"
quillane_picture19_end:
    .byte 0
    .balign 16
    .global quillane_picture20_begin
    .global quillane_picture20_end
quillane_picture20_begin:
    .incbin "Picture20.jpg"
quillane_picture20_end:
    .byte 0
    .balign 16
    .global quillane_picture21_begin
    .global quillane_picture21_end
quillane_picture21_begin:
    .incbin "Picture21.jpg"
quillane_picture21_end:
    .byte 0
    .balign 16
    .section .note.GNU-stack,"",@progbits
