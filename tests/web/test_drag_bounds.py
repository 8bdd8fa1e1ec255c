"""A drag leaves part of the caption bar inside the page, so a screen can be dragged back."""
import moves
from page import PageTest


class DragBoundsTest(PageTest):
    def test_a_drag_far_past_each_edge_leaves_the_caption_in_reach_and_it_comes_back(self):
        self.answer_opening()
        home = moves.rect(self.driver, "Form1")
        for edge, dx, dy in [("left", -3000, 0), ("right", 3000, 0), ("top", 0, -3000),
                             ("bottom", 0, 3000), ("bottom right", 3000, 3000)]:
            with self.subTest(edge=edge):
                moves.drag(self.driver, "Form1", dx, dy)
                width, height = moves.viewport(self.driver)
                left, top, right, bottom = moves.caption_rect(self.driver, "Form1")
                frame = moves.rect(self.driver, "Form1")
                self.assertNotEqual(frame, home, "the drag moved it")
                self.assertGreaterEqual(min(right, width) - max(left, 0), 40,
                                        "a grip of the caption bar across")
                self.assertTrue(0 <= top and bottom <= height, "all of its height inside")
                # Dragged back by what is left in the page, it stands where it was.
                moves.drag(self.driver, "Form1", home[0] - frame[0], home[1] - frame[1])
                self.assertEqual(moves.rect(self.driver, "Form1"), home)
