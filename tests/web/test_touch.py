"""The page on a phone: a finger drags a screen by its caption bar, a tap presses at once,
and every screen fits a 360 x 640 viewport."""
import moves


class TouchTest(moves.PhoneTest):
    def tap(self, element):
        x, y = moves.centre(self.driver, element)
        self.page.pace.wait(x, y)
        moves.touch(self.driver, [(x, y)])
        self.page.pace.note(x, y)

    def test_a_finger_drags_form1_by_its_caption_along_its_path(self):
        self.answer_opening()
        self.driver.execute_script("""
            window.__pointer = {move: 0, cancel: 0};
            const caption = document.querySelector('.window[data-name="Form1"] > header');
            caption.addEventListener('pointermove', () => ++window.__pointer.move);
            caption.addEventListener('pointercancel', () => ++window.__pointer.cancel);""")
        before = moves.rect(self.driver, "Form1")
        x, y = moves.visible_caption_point(self.driver, "Form1")
        path = [(x + 6 * step, y + 10 * step) for step in range(11)]  # 60 across, 100 down
        moves.touch(self.driver, path)
        after = moves.rect(self.driver, "Form1")
        self.assertEqual([after[0] - before[0], after[1] - before[1]], [60, 100])
        pointer = self.driver.execute_script("return window.__pointer")
        self.assertGreaterEqual(pointer["move"], 5)
        self.assertEqual(pointer["cancel"], 0)

    def test_a_tap_on_each_screens_button_moves_the_show_on_and_each_fits_the_phone(self):
        width, height = moves.viewport(self.driver)
        self.assertEqual((width, height), (360, 640))

        def fits(screen):
            left, top, right, bottom = moves.rect(self.driver, screen)
            self.assertTrue(0 <= left and 0 <= top and right <= width and bottom <= height,
                            f"{screen} at {left, top, right, bottom}")

        self.answer_opening()
        for screen, then in [("Form1", "Form2"), ("Form2", "Form3"), ("Form3", "Form4")]:
            with self.subTest(screen=screen):
                fits(screen)
                self.tap(self.button(screen))
                self.wait_for(lambda s: s["screens"] == [then], then, timeout=1)
        fits("Form4")
        self.tap(self.button("Form4", 1))
        self.wait_for(lambda s: s["box"], "the warning", timeout=1)
        self.ok()
        self.wait_for(lambda s: s["screens"] == ["Form5"], "Form5")
        self.assertEqual(moves.rect(self.driver, "Form5"), [0, 0, width, height])
