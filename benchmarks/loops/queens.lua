-- Twin of queens.kivs: ten counts of the ways to place eight queens, by backtracking.
col, d1, d2 = {}, {}, {}
for i = 0, 16 do col[i], d1[i], d2[i] = 0, 0, 0 end
solutions = 0
local function placer(rang)
  if rang == 8 then
    solutions = solutions + 1
    return
  end
  for c = 0, 7 do
    if col[c] == 0 and d1[c + rang] == 0 and d2[c - rang + 7] == 0 then
      col[c], d1[c + rang], d2[c - rang + 7] = 1, 1, 1
      placer(rang + 1)
      col[c], d1[c + rang], d2[c - rang + 7] = 0, 0, 0
    end
  end
end
for r = 1, 10 do placer(0) end
print("solutions=" .. string.format("%d", solutions))
